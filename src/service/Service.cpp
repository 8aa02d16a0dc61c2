/*
 * Turns a request into a reply in steps: Serve looks up the route, AwaitTurn counts the request
 * and applies the fault set for its path, and Answer runs the handler. Two mutexes divide the
 * state. One is held for the whole of a handler, which also keeps the database to one user at a
 * time; the other covers the clock, the fault, the counts and the content folder. The second is
 * free while a handler runs, so a handler can call UtcNow or ContentFolder without a deadlock.
 */
#include "service/Service.h"

#include "platform/assets/AssetFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "service/WebServer.h"

Service::Options Service::Options::OfThisBuild() {
    return {DataFolder::PathOf("service"), AssetFiles::SourceFolder() / "sheets",
            AssetFiles::BakedFolder() / "pictures", AssetFiles::SourceFolder() / "content"};
}

Service::Service(Options options)
    : options(std::move(options)), sheets(this->options.sheetsFolder), contentFolder(this->options.contentFolder) {
    // Comes last because the server accepts connections before its constructor returns, and their
    // threads use the other members.
    server = std::make_unique<WebServer>(*this);
}

Service::~Service() {
    SetFault(Fault::down);  // Lets go of the requests that hang.
    // Waits for the connection threads to end, so a request still held in AwaitTurn would block it
    // for good.
    server.reset();
}

std::string Service::Url() const {
    return fmt::format("http://{}:{}", options.host, server->Port());
}

Database& Service::Data() {
    // Takes no lock of its own: it relies on the handler mutex that Answer holds.
    if (!database) database.emplace(options.dataFolder / "service.db");
    return *database;
}

DateTime Service::UtcNow() const {
    const std::scoped_lock lock(stateMutex);
    return clockOrigin ? clockOrigin->AddSeconds(Clock::Current().MonotonicSeconds()) : DateTime::UtcNow();
}

void Service::SetUtcNow(DateTime now) {
    const std::scoped_lock lock(stateMutex);
    // If the monotonic clock reads 50 s when the time is set to 12:00:00, the origin is 11:59:10,
    // and at 80 s UtcNow gives 12:00:30.
    clockOrigin = now.AddSeconds(-Clock::Current().MonotonicSeconds());
}

void Service::SetFault(Fault newFault, std::string path) {
    const std::scoped_lock lock(stateMutex);
    fault = newFault;
    faultyPath = std::move(path);
    faultChanged.notify_all();
}

void Service::SetContentFolder(std::filesystem::path folder) {
    const std::scoped_lock lock(stateMutex);
    contentFolder = std::move(folder);
}

std::filesystem::path Service::ContentFolder() const {
    const std::scoped_lock lock(stateMutex);
    return contentFolder;
}

bool Service::Holds(const std::string& url) const {
    const std::scoped_lock lock(stateMutex);
    return url.starts_with(Url()) && FaultAt(url.substr(Url().size())) == Fault::hang;
}

int Service::RequestCount(const std::string& path) const {
    const std::scoped_lock lock(stateMutex);
    return requestCounts.contains(path) ? requestCounts.at(path) : 0;
}

std::optional<Service::Reply> Service::Serve(Route::Method method, const std::string& path, ServiceRequest request) {
    const Route* route = Route::Find(method, path);
    ServiceAnswer answer;
    switch (AwaitTurn(route, path)) {
        case Fault::down: return std::nullopt;
        case Fault::rubbish: return Reply{{ServiceAnswer::ok, "text/html", "<p>Log in to use this network"}, "teatime"};
        case Fault::fail: answer = ServiceAnswer::Error(ServiceAnswer::serverError, "Out of order"); break;
        case Fault::garbled:
            answer = Answer(route, path, std::move(request));
            Garble(answer.body);
            break;
        default: answer = Answer(route, path, std::move(request));
    }
    return Reply{std::move(answer), UtcNow().ToHttpDate()};
}

Service::Fault Service::AwaitTurn(const Route* route, const std::string& path) {
    std::unique_lock lock(stateMutex);
    // Counted before the wait, so a request that hangs already shows in RequestCount.
    if (route) ++requestCounts[route->path];
    // The wait releases the mutex, which lets SetFault in. Each notification checks the path anew,
    // so moving the fault to another path also frees the request.
    faultChanged.wait(lock, [&] { return FaultAt(path) != Fault::hang; });
    return FaultAt(path);
}

void Service::Garble(std::string& body) {
    const std::scoped_lock lock(stateMutex);
    const auto next = [this] {
        garbling = garbling * 6364136223846793005u + 1442695040888963407u;
        return garbling >> 33;
    };
    // An empty body would make the remainders below divide by zero.
    if (body.empty()) return;
    if (next() % 2 == 0) {
        // The remainder is below the size, so at least one byte is lost: a body of 10 bytes keeps
        // 0 to 9.
        body.resize(next() % body.size());
        return;
    }
    const size_t changes = 1 + next() % 8;
    for (size_t change = 0; change < changes; ++change) body[next() % body.size()] = static_cast<char>(next());
}

ServiceAnswer Service::Answer(const Route* route, const std::string& path, ServiceRequest request) {
    if (!route) return ServiceAnswer::Error(ServiceAnswer::notFound, "No such address");
    // A route "/a/" asked for "/a/b" gets "b"; a route that matched exactly gets nothing.
    request.subPath = path.substr(route->path.size());
    try {
        const std::scoped_lock lock(handlerMutex);
        return route->handler(*this, request);
    } catch (const JsonError& error) {
        return ServiceAnswer::Error(ServiceAnswer::badRequest, error.what());
    } catch (const std::exception& error) {
        Log::Error("The service failed at {}: {}", route->path, error.what());
        return ServiceAnswer::Error(ServiceAnswer::serverError, "The service failed");
    }
}
