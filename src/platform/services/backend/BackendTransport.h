#pragma once

#include <functional>
#include <string_view>

#include "platform/net/Http.h"
#include "platform/services/backend/Backend.h"

/// The envelope in which every operation of the account backend travels.
namespace BackendTransport {

/// Reads the "data" of a good answer, throwing `JsonError` when it is not what was asked for, and gives the call that
/// hands it over. The two are apart so that a caller's own exception is never taken for a bad answer.
using Reader = std::function<Backend::OnDone(const Json& data)>;

void Post(std::string_view operation, const Json& request, HttpHeaders credentials, Reader read,
          Backend::OnError onError);

}  // namespace BackendTransport
