/*
 * Carries HTTP requests from the library to Service::Serve and its replies back. The constructor
 * sets one handler for GET and POST on all paths, binds the port and starts the listener thread.
 * The library passes each accepted connection to ConnectionThreads, and the destructor stops the
 * server before it joins the listener.
 */
#include "service/WebServer.h"

#include <future>
#include <list>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/core/Text.h"
#include "service/Service.h"

namespace {

constexpr size_t largestRequest = 16 << 20;

/// A thread for each connection, so that those that hang keep no others waiting.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override {
        // A wait of zero seconds only polls. Dropping the finished futures here keeps the list
        // from growing with every connection served.
        running.remove_if(
            [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        running.push_back(std::async(std::launch::async, std::move(connection)));
    }
    // A future from std::async waits in its destructor, so this returns only when the running
    // connections have ended.
    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

ServiceRequest Translated(const httplib::Request& received) {
    ServiceRequest request{.query = {received.params.begin(), received.params.end()}, .body = received.body};
    // Service code looks headers up in lower case. Of a repeated header, the last one read stays.
    for (const auto& [name, value] : received.headers) request.headers[Text::ToLower(name)] = value;
    return request;
}

void CutConnection(httplib::Response& response) {
    // Promises one byte and then fails to deliver it, which makes the library drop the connection.
    response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace

WebServer::WebServer(Service& service) : server(std::make_unique<httplib::Server>()) {
    const auto serve = [&service](const httplib::Request& request, httplib::Response& response) {
        const auto method = request.method == "POST" ? Route::Method::post : Route::Method::get;
        const auto reply = service.Serve(method, request.path, Translated(request));
        if (!reply) return CutConnection(response);
        response.status = reply->answer.status;
        response.set_header("Date", reply->date);
        response.set_content(reply->answer.body, reply->answer.contentType);
    };
    server->Get(".*", serve).Post(".*", serve);
    server->new_task_queue = [] { return new ConnectionThreads; };
    // With one request per connection, a thread ends after its answer instead of waiting for
    // another request.
    server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(largestRequest);
    // The library's own options would let two services share a port, each getting half of the requests.
    server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const Service::Options& options = service.Settings();
    // A free port is bound right here, with a negative result on failure; a fixed one is bound in
    // the condition below.
    port = options.port == 0 ? server->bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !server->bind_to_port(options.host, port))) {
        throw std::runtime_error(fmt::format("The service cannot listen on {}:{}", options.host, options.port));
    }
    listener = std::thread([this] { server->listen_after_bind(); });
    // Until it runs, the server would ignore being stopped.
    while (!server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // The listener's call returns only once the server is stopped, so joining first would never
    // end.
    server->stop();
    listener.join();
}
