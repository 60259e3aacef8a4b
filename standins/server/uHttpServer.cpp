/*
 * Runs a small HTTP server on the loopback address, in a thread of its own, and passes each
 * complete request to a handler. A single loop waits on the listening socket and the open
 * connections, collects what arrives and answers on the same thread, so handler calls do not
 * overlap and a slow one holds up the other connections. The system picks the port, which clients
 * learn from Port(). Destroying the server stops the loop and joins its thread, so this must not
 * happen inside the handler.
 */
#include "standins/server/uHttpServer.h"

#include <winsock2.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <list>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/uError.h"

namespace qv::standin {
namespace {

class Socket {
public:
    explicit Socket(SOCKET handle = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) : handle_(handle) {}
    // The destructor closes the handle, so a copy would close it twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closesocket(handle_); }

    operator SOCKET() const { return handle_; }

private:
    SOCKET handle_;
};

struct Winsock {
    Winsock() {
        WSADATA data;
        Check(HRESULT_FROM_WIN32(WSAStartup(MAKEWORD(2, 2), &data)));
    }
    ~Winsock() { WSACleanup(); }
};

struct Connection {
    explicit Connection(SOCKET handle) : socket(handle) {
        const BOOL on = TRUE;
        // Sends small replies at once, where Nagle's algorithm might hold them back.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    }

    Socket socket;
    // Bytes that do not yet make a whole request, kept from one Serve call to the next.
    std::string received;
};

// Nothing until the whole of it has arrived.
std::optional<HttpRequest> TakeRequest(std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return std::nullopt;
    }
    HttpRequest request;
    // The + 2 keeps the line end of the last header, so that every header line has the \r at which
    // its value stops.
    std::istringstream head(received.substr(0, headEnd + 2));
    std::string name;
    std::string value;
    // Takes the rest of the request line, the protocol version, out of the way; the value is
    // overwritten by the first header.
    std::getline(head >> request.verb >> request.path, value);
    // std::ws skips the \n left over from the line before. The name then runs to the colon and the
    // value to the \r.
    while (std::getline(head >> std::ws, name, ':') && std::getline(head, value, '\r')) {
        // Lower case lets a lookup such as content-length succeed however the client wrote it. The
        // unsigned char matters because tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // Drops leading blanks. For a blank value the search gives npos, and the erase then
        // empties it.
        request.headers[name] = value.erase(0, value.find_first_not_of(' '));
    }

    const std::size_t length = std::strtoul(request.Header("content-length").c_str(), nullptr, 10);
    // With the head ending at byte 100 and a length of 20, 124 bytes are needed. Until then the
    // buffer stays untouched, and the next call parses it again from the start.
    if (received.size() < headEnd + 4 + length) {
        return std::nullopt;
    }
    request.body = received.substr(headEnd + 4, length);
    received.erase(0, headEnd + 4 + length);
    return request;
}

// Content-Length states the full size even when dropMidway sends only half: a body of 10 bytes
// announces 10 and delivers 5. Serve then ends the connection, so the client sees a reply that
// breaks off.
std::string WireText(const HttpResponse& response) {
    return "HTTP/1.1 " + std::to_string(response.status) + (response.status == 200 ? " OK" : " Error") +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nCache-Control: no-store" +
           (response.cookie.empty() ? "" : "\r\nSet-Cookie: " + response.cookie) +
           "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n\r\n" +
           response.body.substr(0, response.body.size() / (response.dropMidway ? 2 : 1));
}

}  // namespace

class HttpServer::Loop {
public:
    explicit Loop(Handler handler) : handler_(std::move(handler)) {
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof address_;
        // The port is still 0 here, which asks the system for a free one. getsockname writes the
        // chosen port back into address_, where Port() and the destructor read it.
        if (bind(listener_, Address(), size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
            getsockname(listener_, Address(), &size) != 0) {
            ThrowLastError();
        }
        // Started last, so Run finds everything set up, and a failure above leaves no thread
        // behind.
        thread_ = std::thread([this] { Run(); });
    }

    ~Loop() {
        // The loop waits in select without a time limit, so the flag alone would not wake it; the
        // connection made below does. The flag must be set first, or the loop could wake, find it
        // still false and wait again.
        stopping_ = true;
        const Socket alarm;
        connect(alarm, Address(), sizeof address_);
        thread_.join();
    }

    int Port() const { return ntohs(address_.sin_port); }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

    void Run() {
        // A list, because a Connection holds a Socket and so can be neither copied nor moved.
        std::list<Connection> connections;
        while (!stopping_) {
            // Filled anew each round, since select leaves only the ready sockets in it.
            fd_set ready{1, {listener_}};
            for (const Connection& connection : connections) {
                ready.fd_array[ready.fd_count++] = connection.socket;
            }
            select(0, &ready, nullptr, nullptr, nullptr);
            // Removing an entry destroys it and thereby closes its socket. A new connection is
            // accepted only afterwards, as it was not in the set that select examined.
            connections.remove_if([&](Connection& each) { return FD_ISSET(each.socket, &ready) && !Serve(each); });
            if (FD_ISSET(listener_, &ready)) {
                connections.emplace_back(accept(listener_, nullptr, nullptr));
            }
            // The listener takes one place in the set, so at most FD_SETSIZE - 1 connections fit.
            // When one more comes in, the one accepted longest ago is closed.
            if (connections.size() == FD_SETSIZE) {
                connections.pop_front();
            }
        }
    }

    // False when the connection is over.
    bool Serve(Connection& connection) {
        // One read per round; a longer request gathers over several. Zero means that the client
        // has closed its side, a negative count an error, and both end the connection.
        const int count = recv(connection.socket, buffer_.data(), static_cast<int>(buffer_.size()), 0);
        if (count <= 0) {
            return false;
        }
        connection.received.append(buffer_.data(), count);
        const auto request = TakeRequest(connection.received);
        if (!request) {
            return true;
        }
        // Runs on the loop's thread, where nothing catches exceptions, so the handler must turn
        // its failures into responses.
        const HttpResponse response = handler_(*request);
        const std::string text = WireText(response);
        return send(connection.socket, text.data(), static_cast<int>(text.size()), 0) > 0 && !response.dropMidway;
    }

    Handler handler_;
    // Declared before the listener because members are built in this order, and Winsock has to be
    // running before the first socket is made. On destruction the order is reversed, so the
    // listener closes before WSACleanup.
    Winsock winsock_;
    Socket listener_;
    sockaddr_in address_{};
    std::vector<char> buffer_ = std::vector<char>(65536);
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpServer::HttpServer(Handler handler) : loop_(std::make_unique<Loop>(std::move(handler))) {}

// Defined here, where Loop is complete, as unique_ptr needs in order to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return loop_->Port();
}

}  // namespace qv::standin
