/*
 * Keeps a process-wide table of shader names with their default properties, and the materials that
 * draw on it. A Material copies the defaults into its own maps when it is built or switched to
 * another shader, so getters and setters never consult the table. Setters raise the version even
 * when the value is unchanged, which lets a reader detect changes by comparing numbers.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, ShaderProperties, std::less<>>& shaderTable() {
    // Built on first use and never deleted, so lookups still work while other static objects are
    // being destroyed.
    static auto* table = [] {
        auto* t = new std::map<std::string, ShaderProperties, std::less<>>();
        const Color white = Color::white();
        (*t)[shaders::Standard] = {{{"_Color", white}, {"_EmissionColor", Color::black()}}, {}, {"_MainTex"}};
        (*t)[shaders::Unlit] = {{{"_Color", white}}, {}, {"_MainTex"}};
        (*t)[shaders::ParticlesAdditive] = {{{"_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}}}, {}, {"_MainTex"}};
        (*t)[shaders::ParticlesAlpha] = {{{"_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}}}, {}, {"_MainTex"}};
        (*t)[shaders::Sprite] = {{{"_Color", white}}, {}, {"_MainTex"}};
        (*t)[shaders::SkyGradient] = {{{"_Color1", white}, {"_Color2", white}}, {{"_Exponent", 1.f}}, {}};
        return t;
    }();
    return *table;
}

}  // namespace

// Replacing a declaration leaves existing materials as they are; they pick up new defaults only
// through setShader. A pointer from an earlier Find stays valid but then sees the new contents.
void Shader::Declare(const std::string& name, ShaderProperties properties) {
    shaderTable()[name] = std::move(properties);
}

const ShaderProperties* Shader::Find(std::string_view name) {
    auto& t = shaderTable();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {
    if (const ShaderProperties* p = Shader::Find(shader_))
        addDefaults(*p);
    else
        log::warning("Material '" + name_ + "': unknown shader '" + shader_ + "'");
}

// The copy has its own property maps but shares the Texture2D objects they point to. Its version
// restarts at 1, so versions are comparable only within one material.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->version_ = 1;
    return copy;
}

void Material::setShader(std::string shader) {
    shader_ = std::move(shader);
    if (const ShaderProperties* p = Shader::Find(shader_))
        addDefaults(*p);
    else
        log::warning("Material '" + name_ + "': unknown shader '" + shader_ + "'");
    ++version_;
}

// try_emplace leaves existing keys alone. A red "_Color" set under Standard stays red after a
// switch to Unlit, and "_EmissionColor" also remains, so HasProperty still reports it.
void Material::addDefaults(const ShaderProperties& p) {
    for (auto& [k, v] : p.colors) colors_.try_emplace(k, v);
    for (auto& [k, v] : p.floats) floats_.try_emplace(k, v);
    for (auto& k : p.textures) textures_.try_emplace(k, nullptr);
}

void Material::SetColor(std::string_view property, const Color& c) {
    // Looking up by string_view avoids building a string; one is allocated only when the property
    // is new.
    auto it = colors_.find(property);
    if (it != colors_.end())
        it->second = c;
    else
        colors_.emplace(std::string(property), c);
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::SetFloat(std::string_view property, float v) {
    auto it = floats_.find(property);
    if (it != floats_.end())
        it->second = v;
    else
        floats_.emplace(std::string(property), v);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

// Passing null keeps the key with an empty pointer, so HasProperty stays true while GetTexture
// returns null.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    auto it = textures_.find(property);
    if (it != textures_.end())
        it->second = std::move(texture);
    else
        textures_.emplace(std::string(property), std::move(texture));
    ++version_;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // Tests for the key, not the value: a float set to 0 counts as present.
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

}  // namespace engine
