/*
 * Turns GLib file-monitor events for a set of paths into one callback per burst of changes. Each
 * event restarts a single one-shot timer, and the callback runs when that timer expires
 * undisturbed. The monitors and the timer carry a raw pointer to the object, so both are taken
 * down before it goes.
 */
#include "app/cli/FileWatch.h"

#include <gio/gio.h>

namespace lumetra::cli {

FileWatch::FileWatch(std::function<void()> saved, unsigned quietMilliseconds)
    : saved_(std::move(saved)), quietMilliseconds_(quietMilliseconds) {}

FileWatch::~FileWatch() {
  stopMonitors();
  if (timer_ != 0) g_source_remove(timer_);
}

void FileWatch::stopMonitors() {
  for (GFileMonitor* monitor : monitors_) {
    g_signal_handlers_disconnect_by_data(monitor, this);
    g_file_monitor_cancel(monitor);
    g_object_unref(monitor);
  }
  monitors_.clear();
}

void FileWatch::watch(const std::vector<std::filesystem::path>& files) {
  // An equal list in the same order keeps its monitors, so no change slips by while they are
  // cancelled and made again.
  if (files == files_) return;
  stopMonitors();
  files_ = files;
  for (const auto& path : files_) {
    GFile* file = g_file_new_for_path(path.c_str());
    // Moves are reported as such, so a save that renames a new file over the old one counts.
    GFileMonitor* monitor = g_file_monitor_file(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
    g_object_unref(file);
    if (monitor == nullptr) continue;
    g_signal_connect(monitor, "changed", G_CALLBACK(&FileWatch::changed), this);
    monitors_.push_back(monitor);
  }
}

void FileWatch::changed(GFileMonitor*, void*, void*, int event, void* data) {
  auto* self = static_cast<FileWatch*>(data);
  // A touch counts as a save, as it does for make.
  if (event == G_FILE_MONITOR_EVENT_PRE_UNMOUNT || event == G_FILE_MONITOR_EVENT_UNMOUNTED) return;
  // With a quiet time of 300 ms, events at 0, 100 and 250 ms give one call, at about 550 ms.
  if (self->timer_ != 0) g_source_remove(self->timer_);
  self->timer_ = g_timeout_add(self->quietMilliseconds_, GSourceFunc(&FileWatch::quiet), self);
}

int FileWatch::quiet(void* data) {
  auto* self = static_cast<FileWatch*>(data);
  // Cleared first, because this source ends on return and its old id must not be removed again
  // later.
  self->timer_ = 0;
  self->saved_();
  return G_SOURCE_REMOVE;
}

}  // namespace lumetra::cli
