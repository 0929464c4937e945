// Layers, the art tree and matrix arithmetic over the model.
#include "host/suites/DocumentSuites.h"

#include <cmath>
#include <optional>

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Serves the plug-in's walk through the document, from artboard and layers down to single art
// objects, together with the matrix and point arithmetic it needs for drawing. Tree calls read the
// document in the host context, or the object behind a handle, and return handles to objects the
// model keeps. The arithmetic calls hold no state and work only on the values passed in.
model::Document& document() {
  return *hostContext().document;
}

// Gives the placeholder shown for unnamed art, chosen by kind alone. The texts are literals, so
// the pointer stays valid; kinds without a case of their own share "<Art>".
const char* defaultArtName(model::ArtKind kind) {
  switch (kind) {
    case model::ArtKind::Group: return "<Group>";
    case model::ArtKind::Path: return "<Path>";
    case model::ArtKind::CompoundPath: return "<Compound Path>";
    case model::ArtKind::Placed: return "<Linked File>";
    case model::ArtKind::Raster: return "<Image>";
    case model::ArtKind::Plugin: return "<Plug-in Art>";
    case model::ArtKind::Mesh: return "<Mesh>";
    case model::ArtKind::TextFrame: return "<Text>";
    case model::ArtKind::Symbol: return "<Symbol>";
    case model::ArtKind::Foreign: return "<Foreign Object>";
    default: return "<Art>";
  }
}

// A layer's own group is called by the layer's title, as the host names it.
std::string defaultName(const model::Art& art) {
  // Only art without a parent can be a layer's own group, so the layers are searched for such art
  // alone. The match is by address, and a root that belongs to no layer falls through to the name
  // for its kind.
  if (art.parent == nullptr) {
    for (const model::Layer& layer : document().layers) {
      if (layer.group.get() == &art) return layer.title;
    }
  }
  return defaultArtName(art.kind);
}

const AIDocumentSuite documentSuite{
    .GetDocumentArtboard = [](AIRealRect* bounds, AIBoolean* hasArtboard) -> AIErr {
      // Both outputs are written in either case. Without an artboard the bounds are a default
      // rectangle, so the caller must look at hasArtboard before using them.
      const std::optional<model::Rect>& artboard = document().artboard;
      *hasArtboard = artboard.has_value();
      *bounds = artboard ? AIRealRect{artboard->left, artboard->top, artboard->right, artboard->bottom} : AIRealRect{};
      return kNoErr;
    },
};

const AILayerSuite layerSuite{
    .CountLayers = [](int32_t* count) -> AIErr {
      *count = static_cast<int32_t>(document().layers.size());
      return kNoErr;
    },
    .GetNthLayer = [](int32_t index, AILayerHandle* layer) -> AIErr {
      auto& layers = document().layers;
      // With two layers, indexes 0 and 1 are valid. The handle is the address of the element in
      // the document's own list, so it is tied to that list's storage.
      if (index < 0 || index >= static_cast<int32_t>(layers.size())) return kBadParameterErr;
      *layer = toHandle(&layers[static_cast<size_t>(index)]);
      return kNoErr;
    },
    .GetLayerVisible = [](AILayerHandle layer, AIBoolean* visible) -> AIErr {
      *visible = toLayer(layer)->isVisible;
      return kNoErr;
    },
    .GetLayerTitle = [](AILayerHandle layer, ai::UnicodeString& title) -> AIErr {
      title.assign(toLayer(layer)->title);
      return kNoErr;
    },
};

// A walk starts at GetFirstArtOfLayer, which returns the layer's group itself rather than the
// first object in it. From there GetArtFirstChild goes down and GetArtSibling goes across, each
// giving null at the end. GetArtType passes on the model enumerator's number, so ArtKind must keep
// the host's numbering.
const AIArtSuite artSuite{
    .GetFirstArtOfLayer = [](AILayerHandle layer, AIArtHandle* art) -> AIErr {
      *art = toHandle(toLayer(layer)->group.get());
      return kNoErr;
    },
    .GetArtType = [](AIArtHandle art, short* type) -> AIErr {
      *type = static_cast<short>(toArt(art)->kind);
      return kNoErr;
    },
    .GetArtUserAttr = [](AIArtHandle handle, int32_t mask, int32_t* attr) -> AIErr {
      const model::Art* art = toArt(handle);
      int32_t bits = 0;
      if (art->isHidden) bits |= kArtHidden;
      // Only the direct parent counts: a path in a group inside a compound path does not get this
      // bit.
      if (art->parent != nullptr && art->parent->kind == model::ArtKind::CompoundPath) bits |= kArtPartOfCompound;
      *attr = bits & mask;
      return kNoErr;
    },
    .GetArtName = [](AIArtHandle handle, ai::UnicodeString& name, AIBoolean* isDefaultName) -> AIErr {
      const model::Art* art = toArt(handle);
      // Decided from the stored name, so art that was explicitly named "<Path>" is not reported as
      // having a default name.
      const bool isDefault = art->name.empty();
      name.assign(isDefault ? defaultName(*art) : art->name);
      if (isDefaultName != nullptr) *isDefaultName = isDefault;
      return kNoErr;
    },
    .GetArtFirstChild = [](AIArtHandle handle, AIArtHandle* child) -> AIErr {
      const model::Art* art = toArt(handle);
      *child = art->children.empty() ? nullptr : toHandle(art->children.front().get());
      return kNoErr;
    },
    .GetArtSibling = [](AIArtHandle handle, AIArtHandle* sibling) -> AIErr {
      const model::Art* art = toArt(handle);
      const model::Art* parent = art->parent;
      // The stored position saves a search through the siblings, so it must be kept in step with
      // the parent's child list. Among three children, the one at 1 leads to 2, while the one at 2
      // gives 3, which is out of range and yields null.
      const size_t next = art->indexInParent + 1;
      *sibling =
          (parent != nullptr && next < parent->children.size()) ? toHandle(parent->children[next].get()) : nullptr;
      return kNoErr;
    },
    .GetArtBounds = [](AIArtHandle handle, AIRealRect* bounds) -> AIErr {
      const model::Rect& rect = toArt(handle)->bounds;
      *bounds = {rect.left, rect.top, rect.right, rect.bottom};
      return kNoErr;
    },
};

// In the concatenating calls the existing matrix comes first and the new step is the argument of
// then. The order matters: x = 3 scaled by 2 and then moved by 10 gives 16, but moved first it
// gives 26. SetIdentity relies on a default AIRealMatrix being the identity.
const AIRealMathSuite realMathSuite{
    .AIRealMatrixSetIdentity = [](AIRealMatrix* m) -> AIErr {
      *m = AIRealMatrix{};
      return kNoErr;
    },
    .AIRealMatrixConcatScale = [](AIRealMatrix* m, AIReal h, AIReal v) -> AIErr {
      *m = toHost(toModel(*m).then(model::Matrix{h, 0, 0, v, 0, 0}));
      return kNoErr;
    },
    .AIRealMatrixConcatTranslate = [](AIRealMatrix* m, AIReal tx, AIReal ty) -> AIErr {
      *m = toHost(toModel(*m).then(model::Matrix{1, 0, 0, 1, tx, ty}));
      return kNoErr;
    },
    .AIRealMatrixConcat = [](const AIRealMatrix* first, const AIRealMatrix* second, AIRealMatrix* result) -> AIErr {
      *result = toHost(toModel(*first).then(toModel(*second)));
      return kNoErr;
    },
    .AIRealMatrixXformPoint = [](const AIRealMatrix* m, const AIRealPoint* p, AIRealPoint* result) -> AIErr {
      // The result is computed into a local before anything is written, so result may be the same
      // point as p.
      const model::Point out = toModel(*m).apply({p->h, p->v});
      *result = {out.x, out.y};
      return kNoErr;
    },
    .DegreeToRadian = [](AIReal degrees, AIReal* radians) -> AIErr {
      *radians = degrees * 3.14159265358979323846 / 180.0;
      return kNoErr;
    },
    .AIRealPointLengthAngle = [](AIReal length, AIReal angleDegrees, AIRealPoint* result) -> AIErr {
      // The angle is in degrees, counted from the h axis towards positive v: length 2 at 90
      // degrees gives about (0, 2).
      const double radians = angleDegrees * 3.14159265358979323846 / 180.0;
      *result = {length * std::cos(radians), length * std::sin(radians)};
      return kNoErr;
    },
    .AIRealPointAdd = [](const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* result) -> AIErr {
      *result = {a->h + b->h, a->v + b->v};
      return kNoErr;
    },
};

// A symbol definition's art is stored in artwork coordinates (y up); its symbol function draws in
// a space whose y axis points down, which the instance's mirrored matrix maps back.
const AIHardSoftSuite hardSoftSuite{
    .AIRealPointHarden = [](AIRealPoint* point) -> AIErr {
      // The point is changed in place, (3, 5) becoming (3, -5). A second call undoes the first, so
      // a caller must harden each point just once.
      point->v = -point->v;
      return kNoErr;
    },
    .AIRealMatrixHarden = [](AIRealMatrix* matrix) -> AIErr {
      *matrix = toHost(toModel(*matrix).then(model::Matrix{1, 0, 0, -1, 0, 0}));
      return kNoErr;
    },
};

}  // namespace

// The registry receives addresses, which stay valid because the tables have static storage.
void registerDocumentSuites(SuiteRegistry& registry) {
  registry.add(kAIDocumentSuite, kAIDocumentSuiteVersion, &documentSuite);
  registry.add(kAILayerSuite, kAILayerSuiteVersion, &layerSuite);
  registry.add(kAIArtSuite, kAIArtSuiteVersion, &artSuite);
  registry.add(kAIRealMathSuite, kAIRealMathSuiteVersion, &realMathSuite);
  registry.add(kAIHardSoftSuite, kAIHardSoftSuiteVersion, &hardSoftSuite);
}

}  // namespace lumetra::suites
