#include "export/art/Picture.h"

#include "export/art/ImageDrawing.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"

namespace CanvasExport {
namespace {

// A name that needs no escaping in the page's src, so that the page names the file as it is.
std::string denseFileName(const std::string& fileName) {
  const std::string extension = ".png";
  if (fileName.ends_with(extension)) return fileName.substr(0, fileName.size() - extension.size()) + "-2x" + extension;
  return fileName + "-2x" + extension;
}

Image& addPictureImage(DocumentResources& resources, const std::string& fileName, AIArtHandle art) {
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  return image;
}

}  // namespace

Picture writePicture(Canvas& canvas, AIArtHandle art, const std::string& fileName, const AIRealRect& area) {
  DocumentResources& resources = canvas.resources();
  Picture picture;
  picture.png = writePng(art, resources.folder + fileName, resources.pictures, area);
  picture.image = &addPictureImage(resources, fileName, art);
  if (!pageFormat.fitsScreenDensity() || !resources.pictures.takePicture()) return picture;
  const std::string denseName = denseFileName(fileName);
  if (writeDensePng(art, resources.folder + denseName, resources.pictures, picture.png)) {
    picture.dense = &addPictureImage(resources, denseName, art);
    picture.image->dense = picture.dense;
  }
  return picture;
}

void writeDrawPicture(const Picture& picture, const Canvas& canvas, double x, double y) {
  if (picture.dense != nullptr) {
    writeDrawImage(pictureChoice(*picture.image, *picture.dense), canvas, x, y, picture.width(), picture.height());
  } else if (picture.png.resolution != 1) {
    writeDrawImage(*picture.image, canvas, x, y, picture.width(), picture.height());
  } else {
    writeDrawImage(*picture.image, canvas, x, y);
  }
}

}  // namespace CanvasExport
