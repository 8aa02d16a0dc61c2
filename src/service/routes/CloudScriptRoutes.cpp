/*
 * Runs a named server script for a signed-in player. ExecuteCloudScript looks the name up in the
 * scripts table and wraps what the script returns; a new script needs the shared signature and an
 * entry there. The mail script appends to a list kept as JSON text on the read-only shelf of each
 * recipient.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "service/Service.h"
#include "service/accounts/BackendRoute.h"

namespace {

using enum BackendErrorCode;

Json HelloWorld(BackendCall& call, const Json&) {
    return Json::Object({{"messageValue", "Hello " + call.player + "!"}});
}

void Deliver(PlayerStore& store, const std::string& player, const Json& mail) {
    // The mails are one JSON text under one key, so adding one means reading, extending and
    // writing back the whole list. Text that does not parse counts as an empty list.
    Json mails = Json::TryParse(store.Read(player, PlayerStore::Shelf::readOnly)["mail"]).value_or(Json::Array());
    mails.Add(mail);
    store.Write(player, PlayerStore::Shelf::readOnly, "mail", mails.Dump());
}

/// Takes the JSON text of one mail, whose "recipient" is "all" or a list of player ids.
Json SendMailToPlayers(BackendCall& call, const Json& parameter) {
    if (std::ranges::count(call.service.Settings().operators, call.player) == 0) {
        throw Refusal(notAuthorized, "Only an operator may mail players");
    }
    // The parameter is a string that itself holds JSON, hence the second parse.
    const Json mail = Json::Parse(parameter.AsString());
    if (mail["id"].AsString().empty()) throw Refusal(invalidParams, "A mail needs an id");
    const std::string& recipient = mail["recipient"].AsString();
    const std::vector<std::string> named = Text::SplitList(recipient);
    int sent = 0;
    // Going through the known players, not the named ones, skips unknown ids and mails a repeated
    // id once: "p1,p1,zz" with only p1 known sends one mail.
    for (const std::string& player : call.accounts.Players()) {
        if (recipient != "all" && std::ranges::count(named, player) == 0) continue;
        Deliver(call.store, player, mail);
        ++sent;
    }
    return Json::Object({{"messageValue", "Mails sent: " + std::to_string(sent)}});
}

constexpr std::pair<std::string_view, Json (*)(BackendCall&, const Json&)> scripts[] = {
    {"helloWorld", HelloWorld},
    {"sendMailToPlayers", SendMailToPlayers},
};

Json ExecuteCloudScript(BackendCall& call) {
    for (const auto& [name, script] : scripts) {
        if (name != call.Text("FunctionName")) continue;
        return Json::Object(
            {{"FunctionName", name}, {"FunctionResult", script(call, call.request["FunctionParameter"])}});
    }
    throw Refusal(cloudScriptNotFound, "No such cloud script");
}

const BackendRoute route("/backend/Client/ExecuteCloudScript", BackendRoute::Caller::player, ExecuteCloudScript);

}  // namespace
