#pragma once

#include <memory>
#include <thread>

class Service;

namespace httplib {
class Server;
}

/// The socket and the threads of a service, and the only place that knows the HTTP library.
class WebServer {
public:
    explicit WebServer(Service& service);
    ~WebServer();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;
};
