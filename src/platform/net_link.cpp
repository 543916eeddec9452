// The trade's TCP link on standalone Asio: connects and accepts are asynchronous operations
// whose handlers run only inside NetPoll (io_context::poll); reads and writes are non-blocking
// calls made there and in NetSend. Everything happens on the game's one thread.
#include "platform/net_link.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>
#include <asio.hpp>
#include <deque>
#include <map>
#include <memory>

namespace platform {

namespace {

using asio::ip::tcp;

struct Link {
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<tcp::socket> knocking;  // accepted by the system, not yet by the game
  std::unique_ptr<tcp::socket> socket;    // connecting or connected
  bool connecting = false;
  bool connected = false;
  bool closed = false;
  std::deque<NetEvent> events;
  std::string outgoing;  // bytes the system did not take yet
  std::array<char, 4096> readBuffer{};
};

// The sockets' context and the links live and die together: at exit every link is closed and
// its cancelled operations are run off before the context goes.
struct NetState {
  asio::io_context io;
  std::map<int, std::shared_ptr<Link>> links;
  int nextHandle = 1;
  ~NetState() {
    for (auto& [handle, link] : links) {
      asio::error_code ignored;
      link->closed = true;
      link->connecting = link->connected = false;
      if (link->acceptor) link->acceptor->close(ignored);
      if (link->knocking) link->knocking->close(ignored);
      if (link->socket) link->socket->close(ignored);
    }
    links.clear();
    io.restart();
    io.poll();
  }
};

NetState& Net() {
  static NetState state;
  return state;
}

asio::io_context& Io() { return Net().io; }

std::shared_ptr<Link> Find(int handle) {
  auto it = Net().links.find(handle);
  return it == Net().links.end() ? nullptr : it->second;
}

void CloseSocket(std::unique_ptr<tcp::socket>& s) {
  if (!s) return;
  asio::error_code ignored;
  s->shutdown(tcp::socket::shutdown_both, ignored);
  s->close(ignored);
  s.reset();
}

void Broken(const std::shared_ptr<Link>& link) {
  if (!link->connected) return;
  link->connected = false;
  link->outgoing.clear();
  CloseSocket(link->socket);
  link->events.push_back({NetEventKind::Closed, {}});
}

// Reads whatever the system holds for the connection, without waiting.
void ReadAvailable(const std::shared_ptr<Link>& link) {
  while (link->connected && link->socket) {
    asio::error_code ec;
    size_t n = link->socket->read_some(asio::buffer(link->readBuffer), ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) return;
    if (ec) {
      Broken(link);
      return;
    }
    link->events.push_back({NetEventKind::Data, std::string(link->readBuffer.data(), n)});
  }
}

// Hands the system what it takes now; the rest waits for the next send or poll. False when
// the connection broke.
bool WriteWhatFits(const std::shared_ptr<Link>& link) {
  while (link->connected && link->socket && !link->outgoing.empty()) {
    asio::error_code ec;
    size_t n = link->socket->write_some(asio::buffer(link->outgoing), ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) return true;
    if (ec) {
      Broken(link);
      return false;
    }
    link->outgoing.erase(0, n);
  }
  return link->connected;
}

// A connection, made or accepted, is used without blocking from here on.
void BeginUsing(const std::shared_ptr<Link>& link) {
  asio::error_code ignored;
  link->socket->non_blocking(true, ignored);
  link->socket->set_option(tcp::no_delay(true), ignored);
  link->connected = true;
}

void StartAccepting(const std::shared_ptr<Link>& link) {
  if (!link->acceptor || link->knocking) return;
  auto peer = std::make_shared<tcp::socket>(Io());
  link->acceptor->async_accept(*peer, [link, peer](const asio::error_code& ec) {
    if (link->closed || !link->acceptor) return;
    if (ec) {
      if (ec != asio::error::operation_aborted) StartAccepting(link);
      return;
    }
    link->knocking = std::make_unique<tcp::socket>(std::move(*peer));
    link->events.push_back({NetEventKind::ConnectionRequest, {}});
  });
}

void RunReadyHandlers() {
  if (Io().stopped()) Io().restart();
  Io().poll();
}

}  // namespace

int NetOpen() {
  int handle = Net().nextHandle++;
  Net().links[handle] = std::make_shared<Link>();
  return handle;
}

bool NetListen(int handle, uint16_t port, std::string& error) {
  auto link = Find(handle);
  if (!link) {
    error = "no such link";
    return false;
  }
  asio::error_code ec;
  auto acceptor = std::make_unique<tcp::acceptor>(Io());
  tcp::endpoint where(tcp::v4(), port);
  acceptor->open(where.protocol(), ec);
  // Reuse lets a new host start while the last trade's closed connection lingers on the port;
  // a second listening host on the same machine still fails to bind, as it must.
  if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor->bind(where, ec);
  if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  link->acceptor = std::move(acceptor);
  StartAccepting(link);
  return true;
}

uint16_t NetListenPort(int handle) {
  auto link = Find(handle);
  if (!link || !link->acceptor) return 0;
  asio::error_code ec;
  auto where = link->acceptor->local_endpoint(ec);
  return ec ? 0 : where.port();
}

bool NetStartConnect(int handle, const std::string& address, uint16_t port) {
  auto link = Find(handle);
  if (!link || link->connected || link->connecting) return false;
  asio::error_code ec;
  asio::ip::address ip = asio::ip::make_address(address, ec);
  if (ec) return false;
  CloseSocket(link->socket);
  link->socket = std::make_unique<tcp::socket>(Io());
  link->connecting = true;
  link->socket->async_connect(tcp::endpoint(ip, port), [link](const asio::error_code& error) {
    if (link->closed || !link->connecting) return;
    link->connecting = false;
    if (error) {
      CloseSocket(link->socket);
      link->events.push_back({NetEventKind::ConnectFailed, {}});
      return;
    }
    BeginUsing(link);
    link->events.push_back({NetEventKind::Connected, {}});
  });
  return true;
}

bool NetConnecting(int handle) {
  auto link = Find(handle);
  return link && link->connecting;
}

NetEvent NetPoll(int handle) {
  RunReadyHandlers();
  auto link = Find(handle);
  if (!link) return {};
  if (link->events.empty()) {
    WriteWhatFits(link);
    ReadAvailable(link);
  }
  if (link->events.empty()) return {};
  NetEvent e = std::move(link->events.front());
  link->events.pop_front();
  return e;
}

std::string NetRemoteAddress(int handle) {
  auto link = Find(handle);
  if (!link) return {};
  tcp::socket* s = link->knocking ? link->knocking.get() : link->socket.get();
  if (!s) return {};
  asio::error_code ec;
  auto where = s->remote_endpoint(ec);
  if (ec) return {};
  asio::ip::address a = where.address();
  if (a.is_v6() && a.to_v6().is_v4_mapped())
    a = asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6());
  return a.to_string();
}

bool NetAcceptRequest(int handle) {
  auto link = Find(handle);
  if (!link || !link->knocking || link->connected) return false;
  NetStopListening(handle);
  CloseSocket(link->socket);
  link->socket = std::move(link->knocking);
  BeginUsing(link);
  return true;
}

void NetRefuseRequest(int handle) {
  auto link = Find(handle);
  if (!link) return;
  CloseSocket(link->knocking);
  StartAccepting(link);
}

void NetStopListening(int handle) {
  auto link = Find(handle);
  if (!link || !link->acceptor) return;
  asio::error_code ignored;
  link->acceptor->close(ignored);
  link->acceptor.reset();
}

bool NetSend(int handle, std::string_view bytes) {
  auto link = Find(handle);
  if (!link || !link->connected) return false;
  link->outgoing.append(bytes);
  return WriteWhatFits(link);
}

bool NetIsConnected(int handle) {
  auto link = Find(handle);
  return link && link->connected;
}

void NetClose(int handle) {
  auto link = Find(handle);
  if (!link) return;
  // What was already handed over still leaves (the farewell goes out just before the close).
  WriteWhatFits(link);
  link->closed = true;
  link->connecting = false;
  link->connected = false;
  NetStopListening(handle);
  CloseSocket(link->knocking);
  CloseSocket(link->socket);
  Net().links.erase(handle);
  RunReadyHandlers();  // lets the cancelled operations finish and drop their references
}

std::string LocalNetworkAddress() {
  std::string found = "127.0.0.1";
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    auto* in = reinterpret_cast<sockaddr_in*>(i->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
      found = text;
      break;
    }
  }
  freeifaddrs(list);
  return found;
}

void ResetNetLinks() {
  std::vector<int> handles;
  for (const auto& [handle, link] : Net().links) handles.push_back(handle);
  for (int h : handles) NetClose(h);
}

}  // namespace platform
