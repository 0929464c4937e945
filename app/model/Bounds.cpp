// Visual bounds: what an object paints, strokes included, so nothing drawn falls outside the canvas.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "app/model/CubicSpan.h"
#include "app/model/Document.h"
#include "app/model/StrokeReach.h"

namespace lumetra::model {
namespace {

Rect pathGeometryBounds(const Art& path) {
  Rect bounds;
  const auto& segments = path.segments;
  const size_t n = segments.size();
  for (size_t i = 0; i < n; ++i) {
    bounds.include(segments[i].anchor);
    if (i + 1 == n && !path.isClosed) break;
    includeSpanExtrema(bounds, segments[i], segments[(i + 1) % n]);
  }
  return bounds;
}

// Bit for bit, as the bounds are computed from the bits.
bool isSamePoint(const Point& a, const Point& b) {
  return std::memcmp(&a, &b, sizeof(Point)) == 0;
}

bool isSameOutline(const Art& a, const Art& b) {
  return a.isClosed == b.isClosed && std::equal(a.segments.begin(), a.segments.end(), b.segments.begin(),
                                                b.segments.end(), [](const Segment& x, const Segment& y) {
                                                  return isSamePoint(x.anchor, y.anchor) && isSamePoint(x.in, y.in) &&
                                                         isSamePoint(x.out, y.out);
                                                });
}

Rect transformedRect(const Rect& rect, const Matrix& m) {
  Rect out;
  if (rect.isEmpty()) return out;
  for (Point corner : {Point{rect.left, rect.top}, Point{rect.right, rect.top}, Point{rect.left, rect.bottom},
                       Point{rect.right, rect.bottom}}) {
    out.include(m.apply(corner));
  }
  return out;
}

Rect imageBounds(const Image& image) {
  Rect pixels;
  pixels.include(Point{0, 0});
  pixels.include(Point{static_cast<double>(image.pixelWidth), static_cast<double>(image.pixelHeight)});
  return transformedRect(pixels, image.matrix);
}

// The run's ink as measured, else an em per character: a safe outer estimate without shaping.
// A stroke reaches half its width beyond the ink, further at the mitered corners of glyphs.
Rect runBox(const GlyphRun& run) {
  Rect box = run.glyphBox;
  if (box.isEmpty()) {
    size_t characters = 0;
    for (const char c : run.characters)
      characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    box.include(Point{0, -0.3 * run.fontSize});
    box.include(Point{run.fontSize * static_cast<double>(characters), run.fontSize});
  }
  if (run.isStroked) box.inflate(run.strokeWidth * (run.lineJoin == 0 ? 2 : 0.5));
  return box;
}

// Glyph box to artwork coordinates as the run is placed: its matrix, its scales, its origin, the frame.
Rect textBounds(const TextFrame& frame) {
  Rect bounds;
  for (const TextLine& line : frame.lines) {
    for (const GlyphRun& run : line.runs) {
      const Matrix placement = run.matrix.then(Matrix{run.horizontalScale, 0, 0, run.verticalScale, 0, 0})
                                   .then(Matrix{1, 0, 0, 1, run.origin.x, run.origin.y})
                                   .then(frame.matrix);
      bounds.include(transformedRect(runBox(run), placement));
    }
  }
  return bounds;
}

class BoundsPass {
 public:
  explicit BoundsPass(Document& document) : document_(document) {}

  void visitDefinitions() {
    for (Definition& definition : document_.definitions)
      visit(*definition.art);
  }

  void visitLayer(Layer& layer) { visit(*layer.group); }

 private:
  // A shape split into its fill and its stroke has the same outline twice in a row: the second
  // takes the first's bounds, which depend on nothing else.
  Rect outlineBounds(const Art& path) {
    if (lastPath_ == nullptr || !isSameOutline(*lastPath_, path)) {
      lastPath_ = &path;
      lastPathBounds_ = pathGeometryBounds(path);
    }
    return lastPathBounds_;
  }

  Rect childrenBounds(Art& art) {
    Rect bounds;
    const Art* clip = nullptr;
    for (size_t i = 0; i < art.children.size(); ++i) {
      auto& child = art.children[i];
      child->parent = &art;
      child->indexInParent = i;
      visit(*child);
      if (child->isHidden) continue;
      if (child->style.isClip || child->isPluginClipping) clip = child.get();
      bounds.include(child->bounds);
    }
    if (clip != nullptr) {
      // A clip group shows no more than its clipping path.
      Rect clipped;
      clipped.left = std::max(bounds.left, clip->bounds.left);
      clipped.right = std::min(bounds.right, clip->bounds.right);
      clipped.top = std::min(bounds.top, clip->bounds.top);
      clipped.bottom = std::max(bounds.bottom, clip->bounds.bottom);
      return clipped.isEmpty() ? Rect{} : clipped;
    }
    return bounds;
  }

  void visit(Art& art) {
    if (art.opacityMask) visit(*art.opacityMask);
    Rect bounds;
    switch (art.kind) {
      case ArtKind::Path:
        bounds = outlineBounds(art);
        if (art.style.isStroked && !art.style.isClip)
          includeStrokeReach(bounds, art.style.stroke, art.segments, art.isClosed);
        break;
      case ArtKind::CompoundPath: {
        bounds = childrenBounds(art);
        // The compound path's own stroke draws along each member.
        for (const auto& member : art.children) {
          if (art.style.isStroked && member->kind == ArtKind::Path && !member->isHidden)
            includeStrokeReach(bounds, art.style.stroke, member->segments, member->isClosed);
        }
        break;
      }
      case ArtKind::Symbol:
        if (art.symbol >= 0 && art.symbol < static_cast<int>(document_.definitions.size())) {
          bounds = transformedRect(document_.definitions[art.symbol].art->bounds, *art.symbolTransform);
        }
        break;
      case ArtKind::Placed:
      case ArtKind::Raster: bounds = imageBounds(*art.image); break;
      case ArtKind::TextFrame: bounds = textBounds(*art.text); break;
      default: bounds = childrenBounds(art); break;
    }
    art.bounds = bounds;
  }

  Document& document_;
  const Art* lastPath_ = nullptr;
  Rect lastPathBounds_;
};

}  // namespace

void computeBounds(Document& document) {
  BoundsPass(document).visitDefinitions();
  // Layers depend on the definitions only, not on one another, and measuring allocates nothing:
  // a few threads take the layers one after another.
  std::atomic<size_t> next{0};
  auto work = [&document, &next] {
    for (size_t i; (i = next.fetch_add(1)) < document.layers.size();)
      BoundsPass(document).visitLayer(document.layers[i]);
  };
  const size_t layers = document.layers.size();
  const size_t helpers =
      layers < 2 ? 0 : std::min<size_t>(layers, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::jthread> threads;
  for (size_t i = 0; i < helpers; ++i)
    threads.emplace_back(work);
  work();
}

}  // namespace lumetra::model
