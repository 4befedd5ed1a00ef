#pragma once

// What a service call's source needs: the client, the request it describes
// and the binding the shared sender makes from the call's own types.

#include "api/ApiBinding.h"
#include "api/ApiRequest.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"

template<auto Call, auto Reader, auto Extras, class Arg, class Ret>
bool Zentroapi::Send(ApiRequest& request, Arg& arg, void* userData, void (*callback)(void*, Ret*))
{
    return SendTracked(request, &arg, userData, reinterpret_cast<void (*)()>(callback),
                       kApiBinding<Arg, Ret, Call, Reader, Extras>);
}
