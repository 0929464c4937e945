// A document whose every field holds something other than the model's default.
#include "tests/unit/json/EveryField.h"

namespace lumetra::json::testing {
namespace {

using model::Art;
using model::ArtKind;
using model::Colour;

// Sets only the first value; the other slots keep their defaults, as a gray has one component.
Colour gray(double level) {
  Colour colour;
  colour.kind = Colour::Kind::Gray;
  colour.values[0] = level;
  return colour;
}

Colour cmyk(double c, double m, double y, double k) {
  Colour colour;
  colour.kind = Colour::Kind::Process;
  colour.values[0] = c;
  colour.values[1] = m;
  colour.values[2] = y;
  colour.values[3] = k;
  return colour;
}

// Index 1 is "Glow", the second gradient everyField() adds, so that list must keep at least two
// entries in this order. An index other than 0 also shows up a reader that drops it.
Colour gradientPaint() {
  Colour colour;
  colour.kind = Colour::Kind::Gradient;
  colour.gradient = 1;
  colour.placement->origin = {12.5, -40.25};
  // A third has no finite decimal form, so the writer must print enough digits for the reader to
  // get the identical double back.
  colour.placement->angle = 1.0 / 3.0;
  colour.placement->length = 88;
  colour.placement->matrix = {0.5, 0.1, -0.2, 2, 3, -4};
  colour.placement->highlightAngle = 45;
  colour.placement->highlightLength = 0.3;
  return colour;
}

// Index 0 is "Dots", the first definition. "Star" uses this paint too, so "Dots" must not refer
// back to "Star": the reader refuses definitions that contain themselves.
Colour patternPaint() {
  Colour colour;
  colour.kind = Colour::Kind::Pattern;
  colour.pattern = 0;
  colour.patternTransform = {2, 0, 0, 2, 10, 20};
  return colour;
}

// Index 1 is "Spot Ink", the second custom colour in everyField().
Colour customPaint() {
  Colour colour;
  colour.kind = Colour::Kind::Custom;
  colour.customColour = 1;
  colour.tint = 0.25;
  return colour;
}

std::unique_ptr<Art> strokedPath() {
  auto path = Art::make(ArtKind::Path);
  // The quote marks must be escaped in JSON text, while the slash and tilde are special only in
  // JSON pointers and must come through a value unchanged.
  path->name = "Outline \"quoted\" / slash ~ tilde";
  // Each entry is the anchor, the in handle, the out handle and the corner flag. The last one has
  // both handles on its anchor but is smooth, so it cannot be written as a bare [x, y], which
  // reads back as a corner.
  path->segments = {
      {{0, 0}, {0, 0}, {0, 0}, true},         // bare corner
      {{10, 0}, {8, 1}, {12, -1}, false},     // smooth
      {{10, -10}, {11, -9}, {9, -11}, true},  // corner with handles
      {{0, -10}, {0, -10}, {0, -10}, false},  // retracted handles, yet smooth
  };
  path->isClosed = true;
  path->style.isFilled = true;
  path->style.fill = gradientPaint();
  path->style.isStroked = true;
  path->style.stroke.colour = cmyk(0.1, 0.2, 0.3, 0.4);
  path->style.stroke.width = 2.5;
  path->style.stroke.dashes = {4, 2, 0.5};
  path->style.stroke.dashOffset = 1.5;
  path->style.stroke.cap = 2;
  path->style.stroke.join = 1;
  path->style.stroke.miterLimit = 10;
  path->style.isEvenOdd = true;
  path->opacity = 0.75;
  path->blendMode = 3;
  path->isHidden = true;
  path->isLocked = true;
  // The parameters cover a number, a string and a colour, and a colour of kind None, which must
  // not turn into the text "none". Their order is not alphabetical, so sorting them would show.
  path->effects.push_back({"Drop Shadow",
                           {{"dist", 7.0},
                            {"mode", std::string("multiply")},
                            {"colour", gray(0.5)},
                            {"none", Colour::none()},
                            {"alpha", 0.1}}});
  path->render = {"<filter id=\"f\"/>", "url(#f)", "url(#m)"};
  // A mask is a whole art object of its own, here with its own segments and a custom colour fill,
  // so the writer and reader must go down into it as they do into children.
  auto mask = Art::make(ArtKind::Path);
  mask->segments = {{{1, 1}, {1, 1}, {1, 1}, true}, {{5, 5}, {5, 5}, {5, 5}, true}};
  mask->style.isFilled = true;
  mask->style.fill = customPaint();
  path->opacityMask = std::move(mask);
  return path;
}

std::unique_ptr<Art> textFrame() {
  auto text = Art::make(ArtKind::TextFrame);
  text->text->matrix = {1, 0, 0, 1, 100, -50};
  model::GlyphRun run;
  // The two letters outside ASCII take two bytes each in UTF-8.
  run.characters = "Grüße";
  run.fontFamily = "DejaVu Sans";
  run.fontStyle = "Bold";
  run.fontSize = 18;
  run.horizontalScale = 0.9;
  run.verticalScale = 1.1;
  // The run keeps a pattern paint although it is not filled: whether to paint and what to paint
  // with are separate fields.
  run.isFilled = false;
  run.fill = patternPaint();
  run.isStroked = true;
  run.stroke = Colour::rgb(0.2, 0.4, 0.6);
  run.strokeWidth = 0.5;
  run.lineCap = 1;
  run.lineJoin = 2;
  run.origin = {3, 4};
  run.matrix = {1, 0, 0.2, 1, 0, 0};
  // The first line has one run with its fields set and one left at the defaults; the line after it
  // has no runs at all.
  text->text->lines.push_back({{run, model::GlyphRun{}}});
  text->text->lines.push_back({});
  return text;
}

std::unique_ptr<Art> images() {
  auto group = Art::make(ArtKind::Group);
  auto raster = Art::make(ArtKind::Raster);
  // The bytes include 0 and 255, so they cannot pass as text. Seven bytes are two groups of three
  // and one over, which makes the Base64 form end in "==".
  raster->image->encoded = {0x89, 'P', 'N', 'G', 0, 255, 7};
  raster->image->mimeType = "image/png";
  raster->image->pixelWidth = 2;
  raster->image->pixelHeight = 3;
  raster->image->matrix = {1, 0, 0, -1, 5, 6};
  auto placed = Art::make(ArtKind::Placed);
  // An absolute path, which the reader keeps as it stands instead of resolving it against the
  // document's folder.
  placed->image->file = "/somewhere/linked.jpg";
  placed->image->mimeType = "image/jpeg";
  placed->image->pixelWidth = 640;
  placed->image->pixelHeight = 480;
  group->children.push_back(std::move(raster));
  group->children.push_back(std::move(placed));
  return group;
}

}  // namespace

// Art refers to gradients, custom colours and definitions by index, so the order in which they are
// added here is part of the data. Adding one in front of the others would silently change what the
// paints and the symbol refer to.
model::Document everyField() {
  model::Document document;
  // The edges are left, top, right and bottom with y pointing up. The reader demands right beyond
  // left and top above bottom, which 200.5 > -5 and 100 > -0.25 meet.
  document.artboard = model::Rect{-5, 100, 200.5, -0.25};
  document.pageFormat = model::PageFormat::Modern;
  // An RGB colour uses three of the four values, so the last stays 0; the process colour after it
  // uses all four.
  document.customColours.push_back({"Spot Red", model::CustomColour::Kind::Rgb, {0.9, 0.1, 0.1, 0}});
  document.customColours.push_back({"Spot Ink", model::CustomColour::Kind::Process, {0, 1, 0.5, 0.25}});
  document.gradients.push_back({"Plain", model::Gradient::Linear, {}});
  document.gradients.push_back({"Glow",
                                model::Gradient::Radial,
                                {{0, 50, gray(0), 1}, {33.3, 40, customPaint(), 0.5}, {100, 60, cmyk(1, 0, 0, 0), 0}}});

  model::Definition pattern;
  pattern.name = "Dots";
  // The mesh refers to no other definition, so "Star" can use this one as a pattern without making
  // a cycle.
  pattern.art->children.push_back(Art::make(ArtKind::Mesh));
  document.definitions.push_back(std::move(pattern));
  model::Definition symbol;
  symbol.name = "Star";
  symbol.isSymbol = true;
  symbol.art->name = "Star group";
  symbol.art->opacity = 0.5;
  auto path = Art::make(ArtKind::Path);
  path->segments = {{{0, 0}, {0, 0}, {0, 0}, true}, {{1, 1}, {1, 1}, {1, 1}, true}};
  path->style.isFilled = true;
  path->style.fill = patternPaint();
  symbol.art->children.push_back(std::move(path));
  document.definitions.push_back(std::move(symbol));

  model::Layer top;
  top.title = "Sun (origin: center);";
  top.group->blendMode = 1;
  top.group->children.push_back(strokedPath());
  top.group->children.push_back(textFrame());
  auto instance = Art::make(ArtKind::Symbol);
  // Index 1 is "Star", the second definition.
  instance->symbol = 1;
  instance->symbolTransform = {1, 0, 0, 1, 50, -50};
  top.group->children.push_back(std::move(instance));
  auto plugin = Art::make(ArtKind::Plugin);
  plugin->pluginName = "Blend";
  plugin->isPluginClipping = true;
  auto clip = Art::make(ArtKind::Path);
  clip->style.isClip = true;
  clip->isGuide = true;
  clip->segments = {{{-1, -1}, {-1, -1}, {-1, -1}, true}};
  plugin->children.push_back(std::move(clip));
  top.group->children.push_back(std::move(plugin));
  document.layers.push_back(std::move(top));

  model::Layer bottom;
  bottom.title = "Background";
  bottom.isVisible = false;
  bottom.group->children.push_back(images());
  auto compound = Art::make(ArtKind::CompoundPath);
  compound->style.isStroked = false;
  compound->style.stroke.width = 3;  // kept although nothing is stroked
  compound->children.push_back(Art::make(ArtKind::Path));
  bottom.group->children.push_back(std::move(compound));
  // These kinds are added bare, so that the name of each kind is written and read at least once.
  for (ArtKind kind : {ArtKind::Foreign, ArtKind::Unknown, ArtKind::LegacyText}) {
    bottom.group->children.push_back(Art::make(kind));
  }
  document.layers.push_back(std::move(bottom));
  return document;
}

}  // namespace lumetra::json::testing
