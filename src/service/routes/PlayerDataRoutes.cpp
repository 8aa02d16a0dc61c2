/*
 * Reads and writes a player's stored data, which lies on shelves of key and text pairs. Plain data
 * goes in and out as texts, while objects are dumped to JSON text by SetObjects and parsed again
 * by GetObjects. The read-only shelf can be read through these routes but not written. Handlers
 * that take an id from the request pass it to RequireOwn before they touch the store.
 */
#include <algorithm>

#include "service/accounts/BackendRoute.h"

namespace {

using enum BackendRoute::Caller;
using Shelf = PlayerStore::Shelf;

/// Answers with the keys asked for, or with all of them.
template <Shelf shelf>
Json GetData(BackendCall& call) {
    call.RequireOwn(call.request["PlayFabId"]);
    const Json& keys = call.request["Keys"];
    Json data = Json::Object();
    for (const auto& [key, value] : call.store.Read(call.player, shelf)) {
        // Without "Keys" the whole shelf is answered, while an empty list matches nothing. A key
        // that is asked for but not stored is simply absent from the answer.
        if (keys.IsNull() || std::ranges::count(keys.Items(), Json(key)) > 0) {
            data.Set(key, Json::Object({{"Value", value}}));
        }
    }
    return Json::Object({{"Data", data}});
}

Json UpdateUserData(BackendCall& call) {
    call.RequireOwn(call.request["PlayFabId"]);
    for (const auto& [key, value] : call.request["Data"].Members()) {
        // A null in the request reaches the store as no value at all, which keeps it distinct from
        // a text.
        call.store.Write(call.player, Shelf::data, key,
                         value.IsNull() ? std::nullopt : std::optional(value.AsString()));
    }
    // The version is asked for once, after the loop, so a request that writes five keys still
    // takes one version.
    return Json::Object({{"DataVersion", call.store.NextVersion(call.player, Shelf::data)}});
}

/// A player is the only kind of entity here, so the token is one more ticket.
Json GetEntityToken(BackendCall& call) {
    return Json::Object({{"EntityToken", call.accounts.IssueTicket(call.player)},
                         {"Entity", Json::Object({{"Id", call.player}, {"Type", "title_player_account"}})}});
}

Json GetObjects(BackendCall& call) {
    call.RequireOwn(call.request["Entity"]["Id"]);
    Json objects = Json::Object();
    for (const auto& [name, text] : call.store.Read(call.player, Shelf::objects)) {
        objects.Set(name, Json::Object({{"ObjectName", name}, {"DataObject", Json::Parse(text)}}));
    }
    return Json::Object({{"Objects", objects}});
}

Json SetObjects(BackendCall& call) {
    call.RequireOwn(call.request["Entity"]["Id"]);
    for (const Json& object : call.request["Objects"].Items()) {
        // Dump turns a value of any JSON kind into text for the shelf; GetObjects relies on
        // finding text that parses.
        call.store.Write(call.player, Shelf::objects, object["ObjectName"].AsString(), object["DataObject"].Dump());
    }
    return Json::Object({{"ProfileVersion", call.store.NextVersion(call.player, Shelf::objects)}});
}

const BackendRoute routes[] = {
    {"/backend/Client/GetUserData", player, GetData<Shelf::data>},
    {"/backend/Client/GetUserReadOnlyData", player, GetData<Shelf::readOnly>},
    {"/backend/Client/UpdateUserData", player, UpdateUserData},
    {"/backend/Authentication/GetEntityToken", player, GetEntityToken},
    {"/backend/Object/GetObjects", entity, GetObjects},
    {"/backend/Object/SetObjects", entity, SetObjects},
};

}  // namespace
