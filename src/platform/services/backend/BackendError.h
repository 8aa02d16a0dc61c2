#pragma once

#include <string>

/// The numbers by which the account backend says what went wrong. The first two are the client's own.
enum class BackendErrorCode {
    connectionError = 2,
    unreadableAnswer = 3,
    invalidParams = 1000,
    accountNotFound = 1001,
    invalidUsernameOrPassword = 1003,
    invalidEmailAddress = 1005,
    emailAddressNotAvailable = 1006,
    invalidUsername = 1007,
    invalidPassword = 1008,
    usernameNotAvailable = 1009,
    accountAlreadyLinked = 1011,
    invalidFacebookToken = 1013,
    accountNotLinked = 1014,
    invalidGoogleToken = 1026,
    bodyTooLarge = 1068,
    notAuthenticated = 1074,
    notAuthorized = 1089,
    invalidSessionTicket = 1100,
    serviceUnavailable = 1123,
    cloudScriptNotFound = 1136,
    invalidEmailOrPassword = 1142,
};

/// Why an operation of the account backend failed. It never holds what the request carried.
struct BackendError {
    BackendErrorCode code = BackendErrorCode::connectionError;
    std::string message;

    /// The message with its number, for the player and the log.
    std::string Report() const { return message + " (error " + std::to_string(static_cast<int>(code)) + ")"; }
};
