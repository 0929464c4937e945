// The HTTP server of `lumetra watch`, on 127.0.0.1 only: the page's folder, the served copy of
// the page, and the wait for the next export. libsoup on the GLib main loop that also delivers
// the file monitor's events and the exports' ends, so nothing here needs a lock.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/ServedPage.h"

typedef struct _SoupServer SoupServer;
typedef struct _SoupServerMessage SoupServerMessage;

namespace lumetra::cli {

class PreviewServer {
 public:
  // Listens on 127.0.0.1:port (0: a free port). Throws std::runtime_error when it cannot.
  PreviewServer(std::filesystem::path page, unsigned port);
  ~PreviewServer();
  PreviewServer(const PreviewServer&) = delete;
  PreviewServer& operator=(const PreviewServer&) = delete;

  std::string pageUrl() const;
  // An export has ended: the page is new (error empty) or stays as it was (the error says why).
  void publish(const std::string& error);

 private:
  static void handle(SoupServer*, SoupServerMessage* message, const char* path, void*, void* self);
  static void forget(SoupServerMessage* message, void* self);
  static int answerWaiting(void* self);
  void serve(SoupServerMessage* message, const std::string& path);
  void serveFile(SoupServerMessage* message, const std::filesystem::path& file);
  void answer(SoupServerMessage* message);
  bool isOwnHost(SoupServerMessage* message) const;

  std::filesystem::path page_;
  std::filesystem::path folder_;
  SoupServer* server_ = nullptr;
  unsigned port_ = 0;
  unsigned keepAlive_ = 0;
  PreviewState state_;
  LinkedFiles linked_;
  std::vector<SoupServerMessage*> waiting_;
};

}  // namespace lumetra::cli
