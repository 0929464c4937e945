/*
 * Decides whether a filter amounts to one plain drop shadow and, if so, with what offset, blur and
 * colour. It runs the primitives symbolically: each intermediate image is reduced to a kind plus
 * shadow parameters, kept under its result name and as the previous result for inputs that name
 * none. The first primitive that doesn't fit the model ends the attempt, and the last result must
 * be the source drawn over its shadow.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/svg/document/Scanner.h"
#include "app/svg/effects/Filter.h"

namespace lumetra::svg {

namespace {

// What an intermediate image of the filter is, as far as a drop shadow cares.
struct Image {
  // Alpha is a one-colour silhouette of the source, Shadowed the source over such a silhouette.
  // Transparent is kept apart from Flood so that layering can ignore it.
  enum class Kind { Source, Alpha, Flood, Transparent, Shadowed, Unknown };
  Kind kind = Kind::Unknown;
  // Blur is held as variance because successive Gaussian blurs add their variances: deviations 3
  // and 4 give 9 + 16 = 25, one blur of 5.
  double dx = 0, dy = 0, variance = 0;  // Alpha: offset and blur of the source's silhouette
  Rgba colour{0, 0, 0, 1};              // Alpha and Flood: colour, alpha as opacity
};

Image unknown() {
  return {};
}

std::vector<double> numbers(const char* text) {
  std::vector<double> values;
  Scanner scanner(text ? text : "");
  while (true) {
    scanner.skipCommaSpaces();
    if (scanner.atEnd()) break;
    const auto value = scanner.number();
    // One malformed entry discards the whole list, so callers see it as if the attribute were
    // absent.
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

double number(pugi::xml_node node, const char* name, double fallback) {
  const auto values = numbers(node.attribute(name).value());
  return values.empty() ? fallback : values[0];
}

Image floodOf(ImportContext& context, pugi::xml_node node) {
  const ComputedStyle& style = context.styleOf(node);
  Image image;
  image.colour = style.resolve(style.floodColour);
  image.colour.a *= style.floodOpacity;
  // A flood of zero opacity counts as transparent, so laying an image over it gives that image
  // back unchanged.
  image.kind = image.colour.a > 0 ? Image::Kind::Flood : Image::Kind::Transparent;
  return image;
}

// A colour matrix that paints a silhouette in one colour: zero colour columns,
// alpha row (0 0 0 a 0).
Image colourMatrix(pugi::xml_node node, const Image& in) {
  const std::string_view type = node.attribute("type").value();
  if (!type.empty() && type != "matrix") return unknown();
  const auto v = numbers(node.attribute("values").value());
  // The 20 values are four rows of five, the fifth column being a constant. Both silhouettes and
  // the source qualify, since only their alpha is used.
  if (v.size() != 20 || (in.kind != Image::Kind::Alpha && in.kind != Image::Kind::Source)) return unknown();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      if (v[std::size_t(row * 5 + column)] != 0) return unknown();
  if (v[15] != 0 || v[16] != 0 || v[17] != 0 || v[19] != 0 || v[18] <= 0) return unknown();
  Image out = in;
  out.kind = Image::Kind::Alpha;
  // A large factor (Figma's 127) only hardens the edge of an opaque silhouette.
  out.colour = {v[4], v[9], v[14], std::min(1.0, in.colour.a * v[18])};
  if (in.kind == Image::Kind::Source) out.dx = out.dy = out.variance = 0;
  return out;
}

Image over(const Image& top, const Image& bottom) {
  using K = Image::Kind;
  if (top.kind == K::Transparent) return bottom;
  if (bottom.kind == K::Transparent) return top;
  // The one pairing that makes a shadow; offset, blur and colour come from the silhouette below.
  // Two silhouettes, or a second shadow under the source, come out as unknown.
  if (top.kind == K::Source && bottom.kind == K::Alpha) {
    Image out = bottom;
    out.kind = K::Shadowed;
    return out;
  }
  return unknown();
}

Image composite(pugi::xml_node node, const Image& in, const Image& in2) {
  using K = Image::Kind;
  const std::string_view op = node.attribute("operator").value();
  if (op.empty() || op == "over") return over(in, in2);
  if (op == "in") {
    // A flood cut to the silhouette: the silhouette takes the flood's colour.
    if (in.kind == K::Flood && in2.kind == K::Alpha) {
      Image out = in2;
      out.colour = {in.colour.r, in.colour.g, in.colour.b, in.colour.a * in2.colour.a};
      return out;
    }
    // The operands in the other order: the silhouette keeps its own colour and takes only the
    // flood's opacity.
    if (in.kind == K::Alpha && in2.kind == K::Flood) {
      Image out = in;
      out.colour.a *= in2.colour.a;
      return out;
    }
  }
  // A shadow cut out where the opaque shape lies looks the same once the shape is drawn over it.
  if (op == "out" && in.kind == K::Alpha && (in2.kind == K::Alpha || in2.kind == K::Source)) return in;
  return unknown();
}

}  // namespace

std::optional<DropShadow> dropShadowOf(ImportContext& context, pugi::xml_node filter) {
  // Lengths would then be fractions of the object's box, which isn't known here.
  if (std::string_view(filter.attribute("primitiveUnits").value()) == "objectBoundingBox") return std::nullopt;
  std::map<std::string, Image> results;
  Image previous{Image::Kind::Source};
  bool isFirst = true;
  // Reads previous and isFirst by reference, so both must be updated only after all inputs of a
  // primitive are resolved.
  auto input = [&](pugi::xml_node node, const char* attribute) {
    const std::string_view name = node.attribute(attribute).value();
    if (name == "SourceGraphic") return Image{Image::Kind::Source};
    if (name == "SourceAlpha") return Image{Image::Kind::Alpha};
    if (name.empty()) return isFirst ? Image{Image::Kind::Source} : previous;
    const auto found = results.find(std::string(name));
    // An unknown name refers to the previous result (or the source for the first primitive).
    if (found == results.end()) return isFirst ? Image{Image::Kind::Source} : previous;
    return found->second;
  };
  for (pugi::xml_node node = filter.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view name = localName(node);
    Image result = unknown();
    const Image in = input(node, "in");
    if (name == "feGaussianBlur") {
      const auto d = numbers(node.attribute("stdDeviation").value());
      const bool isEven = d.size() == 1 || (d.size() == 2 && d[0] == d[1]);
      // Only equal deviations on both axes fit, as the result has a single one. Blurring the
      // source itself is refused, because the art would no longer be drawn sharp.
      if (isEven && d[0] >= 0 && (in.kind == Image::Kind::Alpha || in.kind == Image::Kind::Transparent)) {
        result = in;
        result.variance += d[0] * d[0];
      }
    } else if (name == "feOffset") {
      if (in.kind == Image::Kind::Alpha || in.kind == Image::Kind::Transparent) {
        result = in;
        result.dx += number(node, "dx", 0);
        result.dy += number(node, "dy", 0);
      }
    } else if (name == "feFlood") {
      result = floodOf(context, node);
    } else if (name == "feColorMatrix") {
      result = colourMatrix(node, in);
    } else if (name == "feComposite") {
      result = composite(node, in, input(node, "in2"));
    } else if (name == "feBlend") {
      const std::string_view mode = node.attribute("mode").value();
      if (mode.empty() || mode == "normal") result = over(in, input(node, "in2"));
    } else if (name == "feMerge") {
      Image merged{Image::Kind::Transparent};
      // The nodes are listed from bottom to top. A silhouette followed by the source runs
      // transparent, Alpha, Shadowed.
      for (pugi::xml_node m = node.first_child(); m; m = m.next_sibling())
        if (m.type() == pugi::node_element && localName(m) == "feMergeNode") merged = over(input(m, "in"), merged);
      result = merged;
    } else if (name == "feDropShadow") {
      const auto d = numbers(node.attribute("stdDeviation").value());
      if (in.kind == Image::Kind::Source && (d.empty() || d.size() == 1 || d[0] == d[1])) {
        result = floodOf(context, node);
        // Overrides the kind from floodOf, so a shadow of zero opacity is still reported as a
        // shadow.
        result.kind = Image::Kind::Shadowed;
        // Offset and deviation fall back to 2, the standard's initial value for this primitive.
        result.dx = number(node, "dx", 2);
        result.dy = number(node, "dy", 2);
        const double deviation = d.empty() ? 2 : d[0];
        result.variance = deviation * deviation;
      }
    }
    // Gives up even if no later primitive would use this result, so no unknown image gets into the
    // named results.
    if (result.kind == Image::Kind::Unknown) return std::nullopt;
    previous = result;
    isFirst = false;
    if (const char* named = node.attribute("result").value(); *named) results[named] = result;
  }
  // The filter's output is its last primitive's result; a filter without primitives ends as the
  // bare source and is refused here.
  if (previous.kind != Image::Kind::Shadowed) return std::nullopt;
  return DropShadow{previous.dx, previous.dy, std::sqrt(previous.variance), previous.colour};
}

}  // namespace lumetra::svg
