// Bitmaps in the document (linked placed files and embedded rasters), file data filters, and the
// host's rendering of art into a PNG.
#pragma once
#include "host/AITypes.h"
#include "host/UnicodeString.h"

constexpr const char* kAIPlacedSuite = "AI Placed Suite";
constexpr int32_t kAIPlacedSuiteVersion = aiSuiteVersion(9);
constexpr const char* kAIRasterSuite = "AI Raster Suite";
constexpr int32_t kAIRasterSuiteVersion = aiSuiteVersion(10);
constexpr const char* kAIDataFilterSuite = "AI Data Filter Suite";
constexpr int32_t kAIDataFilterSuiteVersion = aiSuiteVersion(8);
constexpr const char* kAIImageOptSuite = "AI Image Optimization Suite";
constexpr int32_t kAIImageOptSuiteVersion = aiSuiteVersion(7);

// Placed types; 0 means the placed object links nothing that can be drawn.
enum AIPlacedType : int16_t { kAINoPlacedType = 0, kAIRasterPlacedType = 1 };

struct AIRasterRecord {
  AIRect bounds;  // pixels: left and top 0, right the width, bottom the height
  int16_t bitsPerPixel = 32;
};

struct AIPlacedSuite {
  AIErr (*GetPlacedType)(AIArtHandle placed, int16_t* type);
  AIErr (*GetPlacedFilePath)(AIArtHandle placed, ai::UnicodeString& path);
  // Maps the image, sized in points at its own resolution, into artwork coordinates.
  AIErr (*GetPlacedMatrix)(AIArtHandle placed, AIRealMatrix* matrix);
  AIErr (*GetRasterInfo)(AIArtHandle placed, AIRasterRecord* info);
};

struct AIRasterSuite {
  // The file the raster was made from; empty when it has none.
  AIErr (*GetRasterFilePath)(AIArtHandle raster, ai::UnicodeString& path);
  // The raster's own pixel size.
  AIErr (*GetRasterInfo)(AIArtHandle raster, AIRasterRecord* info);
  // Maps the raster's pixels (x right, y down, origin at the top-left) into artwork coordinates.
  AIErr (*GetRasterMatrix)(AIArtHandle raster, AIRealMatrix* matrix);
  // The file name extension of the raster's own image file (".png", ".jpg", ".gif", ".webp"),
  // empty when it has none; and that file's bytes, written into a linked data filter.
  AIErr (*GetRasterImageExtension)(AIArtHandle raster, ai::UnicodeString& extension);
  AIErr (*WriteRasterImage)(AIArtHandle raster, AIDataFilter filter);
};

constexpr uint32_t kPNGFileType = 1347307366;  // 'PNGf'
constexpr uint32_t kPNGFileCreator = 7369335;

struct AIDataFilterSuite {
  // mode is "read" or "write"; the file is opened when the filter is linked.
  AIErr (*NewFileDataFilter)(const ai::UnicodeString& path, const char* mode, uint32_t creator, uint32_t type,
                             AIDataFilter* filter);
  // Links next behind prev (null for the first filter of a chain), opening its file.
  AIErr (*LinkDataFilter)(AIDataFilter prev, AIDataFilter next);
  // Closes next's file and frees it; prev receives the filter it was linked behind.
  AIErr (*UnlinkDataFilter)(AIDataFilter next, AIDataFilter* prev);
  AIErr (*WriteDataFilter)(AIDataFilter filter, const char* data, int32_t* count);
};

struct AIImageOptPNGParams {
  AIBoolean interlaced = false;
  int32_t numberOfColors = 16777216;
  int32_t transparentIndex = 0;
  float resolution = 72;  // pixels per inch; 72 is one pixel per point
  AIBoolean alphaChannel = true;
  int32_t outWidth = 0;   // points
  int32_t outHeight = 0;  // points
  AIBoolean antialias = true;
  AIRealRect cropBox;  // the area rendered, in artwork coordinates; all zero: the art's bounds
  AIBoolean transparentBackground = true;
};

// Asked now and then during a long render; answering false cancels it.
using AIImageOptProgressProc = AIBoolean (*)(AIReal portionDone);

struct AIImageOptSuite {
  AIErr (*MakePNG24)(AIArtHandle art, AIDataFilter filter, const AIImageOptPNGParams& params,
                     AIImageOptProgressProc progress);
};

extern const AIPlacedSuite* sAIPlaced;
extern const AIRasterSuite* sAIRaster;
extern const AIDataFilterSuite* sAIDataFilter;
extern const AIImageOptSuite* sAIImageOpt;
