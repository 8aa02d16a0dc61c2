/*
 * Starts a Service inside the game and hands its address to Http, but only while the settings hold
 * no service URL of their own.
 */
#include "LocalService.h"

#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/services/AppSettings.h"
#include "service/Service.h"

LocalService::LocalService() {
    if (!AppSettings::Current().serviceUrl.empty()) return;
    Log::Guard([this] {
        service = std::make_unique<Service>(Service::Options::OfThisBuild());
        Http::SetServiceUrl(service->Url());
    });
}

// Defined here because unique_ptr needs the complete Service to delete it.
LocalService::~LocalService() = default;

Service& LocalService::Get() const {
    if (!service) throw std::logic_error("The service does not run inside this game");
    return *service;
}
