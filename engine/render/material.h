#pragma once
// Materials: a shader name plus named colour, float and texture properties.
// Materials are shared through shared_ptr, so a change to a shared material
// shows on every renderer that uses it at once; Renderer::material() makes a
// per-renderer copy (renderer.h).
//
// A shader name brings its declared properties with their defaults (see
// Shader below); HasProperty answers for those and for any property set
// since. Reading a property that was never declared nor set gives
// (0, 0, 0, 0) / 0 / null.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

namespace shaders {
// Lit, flat colour (+ texture and emission): "_Color", "_MainTex", "_EmissionColor".
inline constexpr const char* Standard = "Standard";
// No lighting: "_Color", "_MainTex".
inline constexpr const char* Unlit = "Unlit/Color";
// Additive particles: "_TintColor" (0.5 grey, half alpha), "_MainTex".
inline constexpr const char* ParticlesAdditive = "Particles/Additive";
// Alpha-blended particles: "_TintColor", "_MainTex".
inline constexpr const char* ParticlesAlpha = "Particles/Alpha Blended";
// Sprites and UI: "_Color", "_MainTex".
inline constexpr const char* Sprite = "Sprites/Default";
// Vertical gradient sky: "_Color1" (bottom), "_Color2" (top), "_Exponent".
inline constexpr const char* SkyGradient = "Skybox/Gradient";
}  // namespace shaders

struct ShaderProperties {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::vector<std::string> textures;
};

class Shader {
  public:
    // Declares (or replaces) a shader's properties and defaults. The built-in
    // shaders above are declared from the start.
    static void Declare(const std::string& name, ShaderProperties properties);
    // Null for an unknown name.
    static const ShaderProperties* Find(std::string_view name);
};

class Material {
  public:
    // An unknown shader name is kept (the backend draws it as Standard) with a
    // warning line.
    explicit Material(std::string shader = shaders::Standard, std::string name = {});
    // A copy of every property under the same shader; the name gets
    // " (Instance)" appended.
    std::shared_ptr<Material> Clone() const;
    static std::shared_ptr<Material> Create(std::string shader = shaders::Standard, std::string name = {}) {
        return std::make_shared<Material>(std::move(shader), std::move(name));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    // Keeps the values already set; adds the new shader's defaults where unset.
    void setShader(std::string shader);

    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // Draw order hint for the backend: higher draws later (transparent from 3000).
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) {
        renderQueue_ = queue;
        ++version_;
    }

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& textures() const {
        return textures_;
    }
    // Rises on every change.
    uint64_t version() const { return version_; }

  private:
    void addDefaults(const ShaderProperties& p);
    std::string shader_;
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    int renderQueue_ = 2000;
    uint64_t version_ = 1;
};

}  // namespace engine
