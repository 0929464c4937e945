/*
 * Makes the files of one export appear together or not at all, as far as the file system allows.
 * While an ExportFiles object lives, new files are noted as created and finished replacements wait
 * in a list. putInPlace then renames them one by one, keeping a second name for each original, and
 * keep marks the export as successful. Without keep, the destructor puts the originals back and
 * removes the created files. The free functions find the object through running and also work when
 * there is none.
 */
#include "export/page/ExportFiles.h"

#include <algorithm>

#include "export/page/DurableFile.h"
#include "export/page/FileError.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

// The innermost living export. Each object remembers the one before it and restores it when
// destroyed, so they must be destroyed in reverse order of construction.
ExportFiles* runningExport = nullptr;

}  // namespace

ExportFiles::ExportFiles() : outer_(runningExport) {
  runningExport = this;
}

ExportFiles::~ExportFiles() {
  runningExport = outer_;
  for (const Replacement& replacement : replacements_)
    durable::remove(replacement.temporary);
  if (isKept_) {
    // The new files stay, so the second names of the originals are no longer needed.
    for (const auto& original : originals_)
      durable::remove(original.second);
    return;
  }
  for (auto original = originals_.rbegin(); original != originals_.rend(); ++original) {
    if (durable::replace(original->second, original->first) != kNoErr) durable::remove(original->second);
  }
  for (const std::string& path : created_)
    durable::remove(path);
}

void ExportFiles::replaceLater(const std::string& temporary, const std::string& target, const std::string& what) {
  replacements_.push_back({temporary, target, what});
}

void ExportFiles::putInPlace() {
  while (!replacements_.empty()) {
    const Replacement replacement = replacements_.front();
    // Taken off the list before it is handled, so the destructor only removes temporaries whose
    // turn never came.
    replacements_.erase(replacements_.begin());
    // Must come before the replace, after which the target's name leads to the new content.
    keepOriginal(replacement.target);
    const AIErr error = durable::replace(replacement.temporary, replacement.target);
    if (error != kNoErr) durable::remove(replacement.temporary);
    checkWrite(error, replacement.target, replacement.what);
  }
}

void ExportFiles::keep() {
  isKept_ = true;
}

ExportFiles* ExportFiles::running() {
  return runningExport;
}

void ExportFiles::noteCreated(const std::string& path) {
  created_.push_back(path);
}

bool ExportFiles::isCreated(const std::string& path) const {
  return std::find(created_.begin(), created_.end(), path) != created_.end();
}

void ExportFiles::keepOriginal(const std::string& target) {
  // A file this export created has no earlier content to save; undoing the export simply removes
  // it.
  if (isCreated(target) || !durable::exists(target)) return;
  durable::TemporaryFile copy;
  if (durable::createBeside(target, copy) != kNoErr) return;
  // Copied first because discard clears the path. The file itself has to go, as keepAs needs a
  // free name.
  const std::string copyPath = copy.path;
  durable::discard(copy);  // only its fresh name is wanted
  if (durable::keepAs(target, copyPath) == kNoErr) originals_.emplace_back(target, copyPath);
}

std::string claimUniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix,
                                const std::string& what) {
  // A name that another export takes between the test and the creation is tested again, and the
  // next free one is tried.
  for (;;) {
    std::string name = uniqueFileName(folder, prefix, suffix);
    const std::string path = folder + name;
    bool isCreated = false;
    checkWrite(durable::createExclusive(path, isCreated), path, what);
    if (!isCreated) continue;
    if (ExportFiles* files = ExportFiles::running()) files->noteCreated(path);
    return name;
  }
}

void replaceWithFinished(const std::string& temporary, const std::string& target, const std::string& what) {
  AIErr error = durable::syncFile(temporary);
  ExportFiles* files = ExportFiles::running();
  // Replacing an existing file waits for putInPlace; a file this export created is filled at once,
  // since there is no original to protect.
  if (error == kNoErr && files != nullptr && !files->isCreated(target)) {
    files->replaceLater(temporary, target, what);
    return;
  }
  if (error == kNoErr) error = durable::replace(temporary, target);
  if (error != kNoErr) durable::remove(temporary);
  checkWrite(error, target, what);
}

void writeFileIfAbsent(const std::string& path, std::string_view text, const std::string& what) {
  durable::TemporaryFile file;
  checkWrite(durable::createBeside(path, file), path, what);
  AIErr error = durable::writeText(file, text.data(), text.size());
  if (error == kNoErr) error = durable::finish(file);
  if (error != kNoErr) durable::discard(file);
  checkWrite(error, path, what);
  bool isPublished = false;
  checkWrite(durable::publishIfAbsent(file.path, path, isPublished), path, what);
  // When another file already had the name, it stays and is not noted, so undoing the export will
  // not remove it.
  if (isPublished) {
    if (ExportFiles* files = ExportFiles::running()) files->noteCreated(path);
  }
}

}  // namespace CanvasExport
