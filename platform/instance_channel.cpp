#include "platform/instance_channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// Whether the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == ::getuid();
}

// The folder of the socket is this user's alone: a folder (not a link) owned by the user that no
// one else may enter or write to. Without a runtime folder it is made so first.
bool SocketFolderIsPrivate(const std::string& socketPath) {
  const std::string folder = std::filesystem::path(socketPath).parent_path().string();
  const bool ownFolder = std::getenv("XDG_RUNTIME_DIR") == nullptr || *std::getenv("XDG_RUNTIME_DIR") == '\0';
  if (ownFolder && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Connects to the socket at path; -1 when nobody listens there, or someone who is not this user.
int ConnectTo(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || !PeerIsThisUser(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

std::string DisplayOfThisStart() {
  // Wayland first: an X server beside it (Xwayland) is the same screen.
  std::string display;
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
    display = std::string("wl") + wayland;
  } else if (const char* x = std::getenv("DISPLAY"); x && *x) {
    display = x;
    // ":0" and ":0.0" are one display; the screen number after the last colon does not count.
    const std::size_t colon = display.rfind(':');
    if (const std::size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
        colon != std::string::npos && dot != std::string::npos)
      display.erase(dot);
  }
  for (char& c : display)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
  return display;
}

std::string InstanceSocketPath() {
  std::string name = "kavrine-kvprev";
  if (const std::string display = DisplayOfThisStart(); !display.empty()) name += "-" + display;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return (std::filesystem::path(runtime) / name).string();
  // Without a runtime folder: a folder of the user's own in the temp folder, which no one else
  // can enter (a name there is as predictable to other users as to us).
  return (std::filesystem::temp_directory_path() / ("kavrine-" + std::to_string(::getuid())) / name).string();
}

bool HandOffToRunningInstance(const std::string& name, int timeoutMilliseconds) {
  const std::string path = InstanceSocketPath();
  if (!SocketFolderIsPrivate(path)) return false;
  const int fd = ConnectTo(path);
  if (fd < 0) return false;
  const std::uint32_t length = static_cast<std::uint32_t>(name.size());
  char header[4];
  for (int i = 0; i < 4; ++i) header[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  bool ok = SendAll(fd, header, 4) && SendAll(fd, name.data(), name.size());
  if (ok) {
    // The running instance answers once it has dealt with the name.
    pollfd waiting{fd, POLLIN, 0};
    char answer = 0;
    ok = ::poll(&waiting, 1, timeoutMilliseconds) > 0 && ::recv(fd, &answer, 1, 0) == 1;
  }
  ::close(fd);
  return ok;
}

struct InstanceListener::Impl {
  QLocalServer server;
  std::function<void(const std::string&)> onName;
};

InstanceListener::InstanceListener(std::function<void(const std::string&)> onName)
    : impl_(std::make_unique<Impl>()) {
  impl_->onName = std::move(onName);
  const QString path = QString::fromStdString(InstanceSocketPath());
  // In a folder others may enter, a socket could be taken over or read: then none (every start
  // runs on its own).
  if (!SocketFolderIsPrivate(path.toStdString())) return;
  impl_->server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!impl_->server.listen(path)) {
    // Nobody answers there: a socket left behind by an instance that ended abnormally.
    const int fd = ConnectTo(path.toStdString());
    if (fd >= 0) {
      ::close(fd);
      return;  // another instance really runs; do not steal its socket
    }
    QLocalServer::removeServer(path);
    impl_->server.listen(path);
  }
  QObject::connect(&impl_->server, &QLocalServer::newConnection, &impl_->server, [impl = impl_.get()] {
    while (QLocalSocket* socket = impl->server.nextPendingConnection()) {
      // Only a start of this user hands a name over.
      if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [impl, socket] {
        if (socket->bytesAvailable() < 4) return;
        const QByteArray head = socket->peek(4);
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(head[i]);
        if (static_cast<std::uint64_t>(socket->bytesAvailable()) < 4ull + length) return;
        socket->read(4);
        const QByteArray name = socket->read(length);
        // The name has arrived: say so before handling it, since opening a file may ask or
        // report something and keep this instance busy for long.
        socket->write("\1", 1);
        socket->flush();
        socket->disconnectFromServer();
        impl->onName(name.toStdString());
      });
    }
  });
}

InstanceListener::~InstanceListener() = default;

bool InstanceListener::IsListening() const { return impl_->server.isListening(); }

}  // namespace platform
