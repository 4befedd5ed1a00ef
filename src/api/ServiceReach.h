#pragma once

// Whether a call's result says the service was not reached: no answer at
// all (refused, cut, no such host, timed out, cancelled) or a gateway's 502,
// 503 or 504 in its place. Any other result is the service's own answer.
bool ServiceUnreached(int result);
