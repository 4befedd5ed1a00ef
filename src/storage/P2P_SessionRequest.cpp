#include "storage/P2P_SessionRequest.h"

P2P_SessionRequest::P2P_SessionRequest(QObject* parent) : QObject(parent) { }

P2P_SessionRequest::~P2P_SessionRequest() = default;
