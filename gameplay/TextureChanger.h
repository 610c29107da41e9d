#pragma once
// Puts a texture into a material's "_Texture" at start.
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

class TextureChanger : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture2D> texturte;
    std::shared_ptr<engine::Material> mat;

    void Start() override {
        if (mat) mat->SetTexture("_Texture", texturte);
    }
};
