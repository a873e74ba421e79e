// Draws a model at its node. The pieces inside a model's bones follow the nodes of those names below this one.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class ModelRenderer : public Component {
public:
    // The renderers that are enabled on active nodes.
    static std::vector<ModelRenderer*> all();

    const std::string& model() const { return _model; }
    void SetModel(std::string key);
    // The detail that it is built in when quality allows; shadows always use the coarse one, and so does a figure in a
    // crowd or too small on the screen for the difference to show.
    ModelDetail detail() const { return _detail; }
    void SetDetail(ModelDetail detail);
    const ModelPalette& palette() const { return _palette; }
    // Gives a colour name of the model another colour, for this renderer alone.
    void SetColor(const std::string& name, const Color& color);

    const Material& material() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    bool castsShadow() const { return _castShadow; }
    void SetCastsShadow(bool casts) { _castShadow = casts; }
    // For a figure: the radius in metres of the soft oval drawn under it where figures cast no shadows of their own.
    float footprint() const { return _footprint; }
    void SetFootprint(float radius) { _footprint = radius; }
    // Turns to face every camera that draws it.
    bool billboard() const { return _billboard; }
    void SetBillboard(bool billboard) { _billboard = billboard; }

    // The model in that detail, built on first use; null without a model. Throws `ContentError` for a broken one.
    std::shared_ptr<const ModelMesh> Mesh(ModelDetail detail) const;
    // Where a piece of the mesh is: the node of its bone, or this node when there is no such node.
    Mat4 PieceMatrix(const ModelPiece& piece) const;
    // The box around the whole model in the world, bones left where the model has them.
    Bounds worldBounds() const;

    // A broken or missing model rejects the template that names it.
    void OnBuilt() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _model;
    ModelDetail _detail = ModelDetail::Normal;
    ModelPalette _palette;
    Material _material;
    bool _castShadow = true;
    float _footprint = 0;
    bool _billboard = false;

    mutable std::shared_ptr<const ModelMesh> _meshes[3];
    mutable std::map<std::string, Ref<Node>, std::less<>> _bones;

    FIELDS(ModelRenderer, _model, _detail, _palette, _material, _castShadow, _footprint, _billboard)
};

} // namespace ostrabay
