// Turns one model description into triangles, following its uses, bones, copies and colour names.
#pragma once

#include "engine/core/Markup.h"
#include "engine/model/ModelLibrary.h"

namespace ostrabay {

class ModelBuilder {
public:
    ModelBuilder(ModelDetail detail, const ModelPalette& palette);
    ~ModelBuilder();

    // Throws `ContentError` at the element that is wrong.
    ModelMesh Build(std::string_view key);

private:
    struct Frame;
    struct ColorTable;

    void BuildModel(const std::string& key, const Frame& frame);
    void BuildChildren(const Markup& parent, const Frame& frame);
    void BuildElement(const Markup& element, const Frame& frame);
    void BuildContent(const Markup& element, const Frame& frame);
    void BuildShape(const Markup& element, const Frame& frame);
    void BuildBone(const Markup& element, const Frame& frame);

    const Markup& Load(const std::string& key);
    const ColorTable& TableOf(const std::string& key);
    Color Resolve(std::string_view expression, const Frame& frame, const Markup& where, int depth = 0);
    Color Lookup(std::string_view name, const Frame& frame, const Markup& where, int depth);
    int Sides(const Markup& element, const char* attribute, int fallback, int least) const;

    ModelDetail _detail;
    const ModelPalette& _palette;
    std::map<std::string, Markup, std::less<>> _files;
    std::map<std::string, ColorTable, std::less<>> _tables;
    std::vector<std::string> _building; // the uses being followed, to catch a model that uses itself
    std::map<std::string, ModelPiece, std::less<>> _pieces;
    std::vector<std::string> _pieceOrder;
    uint32_t _shapeCount = 0;
};

} // namespace ostrabay
