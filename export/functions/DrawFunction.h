// A script function that draws the artwork of one or more layers; its clocks rotate, scale and
// fade the drawing, and it can ride on a motion path.
#pragma once
#include <string>
#include <vector>

#include "export/functions/AnimationClock.h"
#include "export/functions/Function.h"

namespace CanvasExport {

class AnimationFunction;
struct Layer;

class DrawFunction : public Function {
 public:
  DrawFunction();

  OptionReport parseOption(const std::string& key, const std::string& value) override;
  // The clock keys under each prefix included.
  std::vector<std::string> optionKeys() const override;
  void writeClockInit() override;
  void writeTriggerHookup() override;
  void writeClockStart() override;
  void writeClockUpdate() override;
  bool hasTriggers() const override;

  bool hasAnimation() const;
  void writeBody(const AIRealRect& documentBounds);
  void writeFrameCall(const AIRealRect& documentBounds);
  void writeOriginTranslate(const AIRealRect& documentBounds);

  std::vector<Layer*> layers;
  bool usesGradient = false;
  bool usesPattern = false;
  bool usesAlpha = false;
  AnimationFunction* animation = nullptr;
  std::string animationName;
  bool hasFollowOrientation = false;
  double followOrientationDegrees = 0.0;
  std::string rasterizeFileName;
  bool crop = false;
  AnimationClock rotateClock{"rotateClock", "2.0 * Math.PI"};
  AnimationClock scaleClock{"scaleClock", "1.0"};
  AnimationClock alphaClock{"alphaClock", "1.0"};

 private:
  AIRealPoint origin(const AIRealRect& documentBounds) const;
  void parseOriginOption(const std::string& value, OptionReport& report);
  void parseRasterizeOption(const std::string& value, OptionReport& report);
  void parseCropOption(const std::string& value, OptionReport& report);
  void parseFollowOrientationOption(const std::string& value, OptionReport& report);
};

}  // namespace CanvasExport
