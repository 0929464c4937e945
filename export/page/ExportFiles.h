// The files one export has written, so that an export that fails leaves the folder as it found
// it: files it created are removed, files it replaced are put back. The running export keeps one
// ExportFiles for as long as it runs; writers note what they do in it.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CanvasExport {

class ExportFiles {
 public:
  ExportFiles();
  // Undoes every change unless the export was kept.
  ~ExportFiles();
  ExportFiles(const ExportFiles&) = delete;
  ExportFiles& operator=(const ExportFiles&) = delete;

  // Files that replace others take their names, all together at the end of the export, so that
  // an export stopped on the way has replaced nothing; the originals are kept until keep().
  void putInPlace();
  // The export is complete: its files stay, the originals it kept go.
  void keep();

  // The running export's record, or none (an export written in memory, in tests).
  static ExportFiles* running();

  void noteCreated(const std::string& path);
  bool isCreated(const std::string& path) const;
  // A finished file that is to replace target at putInPlace.
  void replaceLater(const std::string& temporary, const std::string& target, const std::string& what);

 private:
  struct Replacement {
    std::string temporary;
    std::string target;
    std::string what;
  };
  // Keeps a second name for what the target holds now, if anything, to put it back on failure.
  void keepOriginal(const std::string& target);

  std::vector<Replacement> replacements_;
  std::vector<std::string> created_;
  std::vector<std::pair<std::string, std::string>> originals_;  // target, kept copy
  bool isKept_ = false;
  ExportFiles* outer_;
};

// The first free name prefix + N + suffix in the folder (N = 1, 2, ...), created empty and
// exclusively, so that exports running side by side never share one; a name taken meanwhile moves
// on to the next number. what names the file for an error ("the picture").
std::string claimUniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix,
                                const std::string& what);

// A finished file (written by the host under a temporary name) takes its target's name: at once
// when the export created the target, at putInPlace when it replaces a file that was there.
void replaceWithFinished(const std::string& temporary, const std::string& target, const std::string& what);

// Writes the whole text to path unless a file of that name exists; the file appears complete or
// not at all, and one written meanwhile by another export is kept.
void writeFileIfAbsent(const std::string& path, std::string_view text, const std::string& what);

}  // namespace CanvasExport
