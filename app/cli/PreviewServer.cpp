/*
 * Answers a browser's requests for an exported page and holds back those that ask for news until
 * there is some. handle checks the method and the Host header, decodes the path and passes it to
 * serve, which picks a redirect, the state, a linked file, the page with its script, or a file of
 * the folder. A state request that is already up to date is paused and kept in waiting_. publish,
 * the keep-alive timer and the destructor release such requests through answerWaiting. The
 * callbacks get the server as a raw pointer, so the timer and the signal handlers must be gone
 * before it is.
 */
#include "app/cli/PreviewServer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <libsoup/soup.h>
#include <map>
#include <stdexcept>

#include "app/render/LazyLibrary.h"

// libsoup is opened when the first preview server starts (LazyLibrary.h).
#define soup_message_headers_get_one LAZY_FUNCTION(soupLibrary, soup_message_headers_get_one)
#define soup_message_headers_replace LAZY_FUNCTION(soupLibrary, soup_message_headers_replace)
#define soup_server_add_handler LAZY_FUNCTION(soupLibrary, soup_server_add_handler)
#define soup_server_disconnect LAZY_FUNCTION(soupLibrary, soup_server_disconnect)
#define soup_server_get_uris LAZY_FUNCTION(soupLibrary, soup_server_get_uris)
#define soup_server_listen_local LAZY_FUNCTION(soupLibrary, soup_server_listen_local)
#define soup_server_message_get_method LAZY_FUNCTION(soupLibrary, soup_server_message_get_method)
#define soup_server_message_get_request_headers LAZY_FUNCTION(soupLibrary, soup_server_message_get_request_headers)
#define soup_server_message_get_response_headers LAZY_FUNCTION(soupLibrary, soup_server_message_get_response_headers)
#define soup_server_message_get_uri LAZY_FUNCTION(soupLibrary, soup_server_message_get_uri)
#define soup_server_message_pause LAZY_FUNCTION(soupLibrary, soup_server_message_pause)
#define soup_server_message_set_redirect LAZY_FUNCTION(soupLibrary, soup_server_message_set_redirect)
#define soup_server_message_set_response LAZY_FUNCTION(soupLibrary, soup_server_message_set_response)
#define soup_server_message_set_status LAZY_FUNCTION(soupLibrary, soup_server_message_set_status)
#define soup_server_message_unpause LAZY_FUNCTION(soupLibrary, soup_server_message_unpause)
#define soup_server_new LAZY_FUNCTION(soupLibrary, soup_server_new)
#define soup_status_get_phrase LAZY_FUNCTION(soupLibrary, soup_status_get_phrase)

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

// Long enough that a waiting page costs nothing, short enough that no proxy or browser gives up.
constexpr unsigned keepAliveSeconds = 20;

// The extension is lowered before the lookup, so "Photo.PNG" gives image/png; one that is not in
// the table, or none at all, gives application/octet-stream.
std::string contentType(const fs::path& file) {
  static const std::map<std::string, std::string> types{{".html", "text/html; charset=utf-8"},
                                                        {".js", "text/javascript; charset=utf-8"},
                                                        {".png", "image/png"},
                                                        {".jpg", "image/jpeg"},
                                                        {".jpeg", "image/jpeg"},
                                                        {".gif", "image/gif"},
                                                        {".webp", "image/webp"},
                                                        {".svg", "image/svg+xml"},
                                                        {".css", "text/css; charset=utf-8"},
                                                        {".json", "application/json"}};
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  const auto found = types.find(extension);
  return found == types.end() ? "application/octet-stream" : found->second;
}

void respond(SoupServerMessage* message, const std::string& type, std::string body) {
  // A reload has to fetch the page and its pictures anew, since an export may have rewritten them
  // under the same names.
  soup_message_headers_replace(soup_server_message_get_response_headers(message), "Cache-Control", "no-store");
  soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
  // SOUP_MEMORY_COPY makes libsoup take its own copy, which it needs because body ends with this
  // call while the reply is sent later.
  soup_server_message_set_response(message, type.c_str(), SOUP_MEMORY_COPY, body.data(), body.size());
}

void fail(SoupServerMessage* message, unsigned status) {
  soup_server_message_set_status(message, status, nullptr);
  const char* reason = soup_status_get_phrase(status);
  soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, reason, std::strlen(reason));
}

// Nothing means the file could not be opened; an empty file gives an empty string, so callers can
// tell the two apart.
std::optional<std::string> fileText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The file a request path names inside the folder; nothing for a path that leaves it, by "..",
// by a link or otherwise.
std::optional<fs::path> fileInFolder(const fs::path& folder, const std::string& path) {
  if (!path.starts_with("/") || path.find('\\') != std::string::npos) return std::nullopt;
  // Without its first "/" the path can be joined to the folder. "//etc/x" becomes "/etc/x", which
  // is absolute and refused, since joining it would replace the folder. "/a/../../b" normalizes to
  // "../b" and is refused for its first component.
  const fs::path relative = fs::path(path.substr(1)).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  std::error_code error;
  // canonical follows links and fails for a missing file, so the comparison below sees where the
  // file really lies.
  const fs::path file = fs::canonical(folder / relative, error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  const fs::path base = fs::canonical(folder, error);
  // Compares whole path components, not characters: with the base /home/a, the file /home/ab/x
  // differs at "ab" although the text begins alike.
  const auto [end, _] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  // If the folder itself cannot be resolved, base is empty and the mismatch ends at base.end() at
  // once, so the error must be tested as well.
  if (error || end != base.end()) return std::nullopt;
  return file;
}

// Gives nothing when the query is missing, lacks "since" or holds more than a number there; serve
// then answers at once instead of waiting.
std::optional<long> sinceOf(SoupServerMessage* message) {
  const char* query = g_uri_get_query(soup_server_message_get_uri(message));
  if (query == nullptr) return std::nullopt;
  GHashTable* parameters = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
  if (parameters == nullptr) return std::nullopt;
  std::optional<long> since;
  if (const auto* text = static_cast<const char*>(g_hash_table_lookup(parameters, "since"))) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The first test refuses text without digits, the second refuses trailing characters, as in
    // "12x".
    if (end != text && *end == '\0') since = value;
  }
  // The table owns the text parsed above, so it is released only after the number has been read.
  g_hash_table_unref(parameters);
  return since;
}

}  // namespace

// folder_ is made from page_, not from the moved-from parameter, which works because page_ is
// declared first.
PreviewServer::PreviewServer(fs::path page, unsigned port) : page_(std::move(page)), folder_(page_.parent_path()) {
  server_ = soup_server_new("server-header", "lumetra-watch", nullptr);
  GError* error = nullptr;
  // The loopback address only: the folder is the user's, not the network's.
  if (!soup_server_listen_local(server_, port, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
    const std::string message = error->message;
    g_error_free(error);
    // The destructor does not run when a constructor throws, so the server is released here; the
    // message was copied before its GError was freed.
    g_object_unref(server_);
    throw std::runtime_error("cannot serve on 127.0.0.1" + (port ? ":" + std::to_string(port) : "") + ": " + message);
  }
  // With port 0 the system picks the port, so the real one is read back from the listening
  // address; pageUrl and isOwnHost depend on it.
  GSList* uris = soup_server_get_uris(server_);
  port_ = uris ? unsigned(g_uri_get_port(static_cast<GUri*>(uris->data))) : port;
  g_slist_free_full(uris, GDestroyNotify(g_uri_unref));
  // A null path registers the handler for all paths, so the choice between them is made in serve.
  soup_server_add_handler(server_, nullptr, SoupServerCallback(&PreviewServer::handle), this, nullptr);
  keepAlive_ = g_timeout_add_seconds(keepAliveSeconds, GSourceFunc(&PreviewServer::answerWaiting), this);
}

// The order matters: the timer goes first so that it cannot fire on a destroyed object, then the
// waiting requests are answered and lose their handlers that point here, and only then is the
// server disconnected and released.
PreviewServer::~PreviewServer() {
  g_source_remove(keepAlive_);
  answerWaiting(this);
  soup_server_disconnect(server_);
  g_object_unref(server_);
}

// The name is percent-encoded, so "my page.html" ends the address as "my%20page.html"; handle
// decodes it again.
std::string PreviewServer::pageUrl() const {
  char* name = g_uri_escape_string(page_.filename().c_str(), nullptr, false);
  const std::string url = "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
  g_free(name);
  return url;
}

// The generation rises for a failed export too, and before the waiting requests are answered,
// because a page only acts on a number that differs from its own.
void PreviewServer::publish(const std::string& error) {
  ++state_.generation;
  state_.error = error;
  answerWaiting(this);
}

// Serves both as timer callback and as a direct call. From the timer the generation is unchanged,
// so the page's script simply asks again.
int PreviewServer::answerWaiting(void* data) {
  auto* self = static_cast<PreviewServer*>(data);
  // The list is emptied before the loop, so waiting_ never holds a request that has already been
  // answered.
  const std::vector<SoupServerMessage*> waiting = std::move(self->waiting_);
  self->waiting_.clear();
  for (SoupServerMessage* message : waiting) {
    // Once answered, a message no longer needs forget, and a handler left on it could run after
    // this server is gone.
    g_signal_handlers_disconnect_by_data(message, self);
    self->answer(message);
    // A paused message sends nothing until it is unpaused, so the answer must be set before this.
    soup_server_message_unpause(message);
  }
  return G_SOURCE_CONTINUE;
}

// Runs when a waiting request ends by itself, for example because the browser closed the page; its
// pointer must leave waiting_ before answerWaiting would use it.
void PreviewServer::forget(SoupServerMessage* message, void* data) {
  auto* self = static_cast<PreviewServer*>(data);
  std::erase(self->waiting_, message);
}

void PreviewServer::answer(SoupServerMessage* message) {
  respond(message, "application/json", stateJson(state_));
}

// A page on another site can point a name of its own at 127.0.0.1; the browser then sends that
// name, so only the server's own address is served.
bool PreviewServer::isOwnHost(SoupServerMessage* message) const {
  const char* host = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Host");
  const std::string port = ":" + std::to_string(port_);
  return host != nullptr && (std::string(host) == "127.0.0.1" + port || std::string(host) == "localhost" + port);
}

void PreviewServer::handle(SoupServer*, SoupServerMessage* message, const char* path, void*, void* data) {
  auto* self = static_cast<PreviewServer*>(data);
  const std::string method = soup_server_message_get_method(message);
  if (method != "GET" && method != "HEAD") return fail(message, SOUP_STATUS_METHOD_NOT_ALLOWED);
  if (!self->isOwnHost(message)) return fail(message, SOUP_STATUS_FORBIDDEN);
  // An encoded "/" or NUL gives nothing: no file name holds either.
  char* decoded = g_uri_unescape_string(path, "/");
  // Null also comes back for a malformed escape, so that ends as "not found" too.
  if (decoded == nullptr) return fail(message, SOUP_STATUS_NOT_FOUND);
  const std::string decodedPath = decoded;
  g_free(decoded);
  self->serve(message, decodedPath);
}

// The order of the cases counts: the page's own path must come before the folder lookup, which
// would send the file as it is on disk, without the script or the rewritten image sources.
void PreviewServer::serve(SoupServerMessage* message, const std::string& path) {
  const std::string pagePath = "/" + page_.filename().string();
  if (path == "/") {
    char* name = g_uri_escape_string(page_.filename().c_str(), nullptr, false);
    soup_server_message_set_redirect(message, SOUP_STATUS_FOUND, (std::string("/") + name).c_str());
    g_free(name);
  } else if (path == waitPath) {
    const std::optional<long> since = sinceOf(message);
    // Only a page that knows the current generation waits. At generation 3, since=3 is held, while
    // since=2, or a number left from an earlier session, gets the state at once.
    if (since && *since == state_.generation) {
      soup_server_message_pause(message);
      g_signal_connect(message, "finished", G_CALLBACK(&PreviewServer::forget), this);
      waiting_.push_back(message);
    } else {
      answer(message);
    }
  } else if (path.starts_with(linkedPath)) {
    const std::string number = path.substr(linkedPath.size());
    // At most eight digits pass, so the largest value is 99999999, which fits an unsigned long and
    // keeps std::stoul from throwing.
    const bool isNumber = !number.empty() && number.size() < 9 &&
                          std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    const auto file = isNumber ? linked_.file(std::stoul(number)) : std::nullopt;
    if (!file) return fail(message, SOUP_STATUS_NOT_FOUND);
    serveFile(message, *file);
  } else if (path == pagePath) {
    // A page that does not exist yet reads as empty text, for which servedPage makes a blank page
    // that waits for the first export.
    const std::string page = fileText(page_).value_or("");
    respond(message, contentType(page_), servedPage(page, page_.stem().string(), state_, linked_));
  } else if (const auto file = fileInFolder(folder_, path)) {
    serveFile(message, *file);
  } else {
    fail(message, SOUP_STATUS_NOT_FOUND);
  }
}

void PreviewServer::serveFile(SoupServerMessage* message, const fs::path& file) {
  // The file may vanish between the lookup and this read; that is answered as "not found" as well.
  std::optional<std::string> bytes = fileText(file);
  if (!bytes) return fail(message, SOUP_STATUS_NOT_FOUND);
  respond(message, contentType(file), std::move(*bytes));
}

}  // namespace lumetra::cli
