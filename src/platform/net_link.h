// The trade's TCP link: one listening or connecting socket per link, non-blocking, driven only
// by NetPoll from the game's own loop (no thread ever touches game state). Bytes in, bytes out;
// what they mean is the trade's business.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What happened on a link since the last poll, one event per NetPoll call.
enum class NetEventKind {
  None,
  ConnectionRequest,  // listening: a peer knocked; NetAcceptRequest or NetRefuseRequest it
  Connected,          // connecting: the connection is made
  ConnectFailed,      // connecting: this attempt failed (refused, unreachable, bad address)
  Data,               // bytes arrived (in `bytes`)
  Closed,             // the connected peer closed or the connection broke
};

struct NetEvent {
  NetEventKind kind = NetEventKind::None;
  std::string bytes;
};

// Opens a new, idle link and returns its handle (never 0).
int NetOpen();

// Listens on every local address at `port` (0: any free port, see NetListenPort). False with the
// reason in `error` when the port cannot be bound.
bool NetListen(int link, uint16_t port, std::string& error);

// The port a listening link is bound to (0 when not listening).
uint16_t NetListenPort(int link);

// Starts one connect attempt to an IPv4 or IPv6 address text at `port`, from any local port.
// The outcome arrives later as Connected or ConnectFailed; an address that is no address
// text fails at once (false, and no event follows).
bool NetStartConnect(int link, const std::string& address, uint16_t port);

// True while a connect attempt is under way.
bool NetConnecting(int link);

// The next event of the link, after letting the socket do what it can without blocking.
NetEvent NetPoll(int link);

// The address of the peer that knocked (ConnectionRequest) or is connected; "" when none.
std::string NetRemoteAddress(int link);

// Takes the knocking peer as this link's connection; the listening socket is closed.
bool NetAcceptRequest(int link);

// Turns the knocking peer away.
void NetRefuseRequest(int link);

// Stops listening (a link that has a connection keeps it).
void NetStopListening(int link);

// Sends bytes on the connection, in order after what was sent before. False when there is no
// connection or it has broken.
bool NetSend(int link, std::string_view bytes);

// True while the link has a connection.
bool NetIsConnected(int link);

// Closes everything the link holds and forgets the handle.
void NetClose(int link);

// This machine's network address as the player would give it to a friend: the first IPv4
// address of an interface that is up and not the loopback, else "127.0.0.1".
std::string LocalNetworkAddress();

// Closes every link (tests, shutdown).
void ResetNetLinks();

}  // namespace platform
