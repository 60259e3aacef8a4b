// Just enough HTTP/1.1 for one client on the same machine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv::standin {

struct HttpRequest {
    std::string verb;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

struct HttpResponse {
    int status = 200;
    std::string body{};
    std::string cookie{};
    bool dropMidway = false;
};

// Listens on a free loopback port for as long as it lives. The handler runs on the server's one thread.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();

    int Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace qv::standin
