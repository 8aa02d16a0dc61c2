#pragma once

#include <string>

/// Runs the backend's cloud scripts, for the developers' tools.
namespace PlayfabCloudScript {

void StartCloudHelloWorld();
/// The text is one mail as JSON; only an operator may send it.
void StartSendMail(const std::string& text);

}  // namespace PlayfabCloudScript
