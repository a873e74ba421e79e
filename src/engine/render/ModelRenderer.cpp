/*
 * Keeps the list of enabled model renderers and gives each one its meshes and the places of their
 * pieces. Meshes are fetched from the ModelLibrary when first asked for and held per detail, until
 * a change of model or palette drops them. Bone nodes are found by name and remembered as well.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/Shared.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include <stdexcept>

namespace ostrabay {

REGISTER_COMPONENT(ModelRenderer);

namespace {

struct Renderers {
    std::vector<Ref<ModelRenderer>> enabled;
};

} // namespace

std::vector<ModelRenderer*> ModelRenderer::all() {
    std::vector<ModelRenderer*> renderers;
    for (const Ref<ModelRenderer>& each : Shared<Renderers>().enabled)
        if (ModelRenderer* renderer = each.get())
            renderers.push_back(renderer);
    return renderers;
}

void ModelRenderer::OnEnable() {
    Shared<Renderers>().enabled.push_back(this);
}

void ModelRenderer::OnDisable() {
    std::erase_if(Shared<Renderers>().enabled, [this](const Ref<ModelRenderer>& r) { return !r || r.get() == this; });
}

void ModelRenderer::OnBuilt() {
    if (!_model.empty() && !Shared<ModelLibrary>().Exists(_model))
        throw std::runtime_error("there is no model " + _model);
    // Fetching a mesh now brings out a broken model here instead of at the first drawing. The
    // coarse one is kept for worldBounds. Without a model this does nothing.
    Mesh(ModelDetail::Coarse);
}

void ModelRenderer::SetModel(std::string key) {
    if (key == _model)
        return;
    _model = std::move(key);
    for (auto& mesh : _meshes)
        mesh.reset();
}

void ModelRenderer::SetDetail(ModelDetail detail) {
    _detail = detail;
}

void ModelRenderer::SetColor(const std::string& name, const Color& color) {
    // Setting the same colour again must not throw the meshes away, since they would have to be
    // fetched anew.
    if (const auto found = _palette.find(name); found != _palette.end() && found->second == color)
        return;
    _palette[name] = color;
    for (auto& mesh : _meshes)
        mesh.reset();
}

std::shared_ptr<const ModelMesh> ModelRenderer::Mesh(ModelDetail detail) const {
    if (_model.empty())
        return nullptr;
    // A reference into the cache, so the assignment below fills the slot for later calls.
    auto& mesh = _meshes[EnumIndex(detail)];
    if (!mesh)
        mesh = Shared<ModelLibrary>().Get(_model, detail, _palette);
    return mesh;
}

Mat4 ModelRenderer::PieceMatrix(const ModelPiece& piece) const {
    if (piece.bone.empty())
        return node().worldMatrix();
    auto found = _bones.find(piece.bone);
    // A remembered bone whose node is gone is searched for again. Until one is found, the piece
    // follows this node and each call repeats the search.
    if (found == _bones.end() || !found->second) {
        // The bones may be added after the renderer, so one that is missing is looked for again.
        Node* bone = node().FindDescendant(piece.bone);
        if (!bone)
            return node().worldMatrix();
        found = _bones.insert_or_assign(piece.bone, Ref<Node>(bone)).first;
    }
    return found->second->worldMatrix();
}

Bounds ModelRenderer::worldBounds() const {
    const auto mesh = Mesh(ModelDetail::Coarse);
    // Without a model the box is a point at the node.
    return mesh ? mesh->bounds.Transformed(node().worldMatrix()) : Bounds{node().position(), Vec3(0)};
}

} // namespace ostrabay
