// Every bitmap the page draws: one hidden img element each, drawn onto canvases by drawImage.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace CanvasExport {

struct Image {
  std::string id;    // "image" + position from 1
  std::string path;  // placed: the linked file's path; written PNGs: the file name in the page's folder
  std::string alt;
  bool isPlaced = false;
  // The same picture at twice the pixels, which a page for dense screens draws instead on them.
  const Image* dense = nullptr;
};

class ImageCollection {
 public:
  // The image with exactly this path, or a new one appended.
  Image& addImage(const std::string& path);
  void writeImageElements() const;
  void writeImageList() const;
  size_t size() const { return images_.size(); }
  bool hasDenseTwins() const;

 private:
  std::vector<std::unique_ptr<Image>> images_;
};

// The src of an image's element: the file: URL of a placed file, else the bare name beside the page.
std::string imageSource(const Image& image);

}  // namespace CanvasExport
