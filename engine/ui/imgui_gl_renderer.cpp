/*
 * Draws the UI with OpenGL from ImGui draw lists. Each Draw first lets the fonts rebuild their
 * atlases, then has the drawer build the lists, with callbacks that turn textures and atlases into
 * GL names, and finally submits them through RenderDrawData. Atlas textures are cached and
 * uploaded again only when the face's version has changed. Everything here, the destructor
 * included, needs the GL context to be current.
 */
#include "engine/ui/imgui_gl_renderer.h"

#include <cstdint>

#include "engine/render/gl_common.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Images and text share this shader: the atlas texture is swizzled to read as white with coverage
// in alpha, so the multiplication tints both alike.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

// The texture name itself is stored in the pointer-sized id; it is not an address and must not be
// dereferenced.
ImTextureID toId(unsigned gl) {
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(gl));
}
GLuint fromId(ImTextureID id) {
    return static_cast<GLuint>(reinterpret_cast<uintptr_t>(id));
}

}  // namespace

ImGuiGlRenderer::ImGuiGlRenderer(GlTextureCache& textures, std::vector<float> lineSizes)
    : textures_(textures), fonts_(std::move(lineSizes)), drawer_(fonts_) {}

std::unique_ptr<ImGuiGlRenderer> ImGuiGlRenderer::Create(GlTextureCache& textures,
                                                         std::vector<float> lineSizes) {
    auto r = std::unique_ptr<ImGuiGlRenderer>(new ImGuiGlRenderer(textures, std::move(lineSizes)));
    if (!r->init()) return nullptr;
    return r;
}

bool ImGuiGlRenderer::init() {
    program_ = gl::BuildProgram("ui", kVertex, kFragment);
    if (!program_) return false;
    projection_ = glGetUniformLocation(program_, "uProjection");
    texture_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the attribute layout, the buffer each attribute reads from and the
    // index buffer binding. RenderDrawData therefore only binds it and refills the same two
    // buffers.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // ImGui packs a colour into four bytes; GL_TRUE maps 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return gl::CheckErrors("ImGuiGlRenderer init");
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    for (auto& [atlas, a] : atlases_) glDeleteTextures(1, &a.id);
    glDeleteProgram(program_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
}

ImTextureID ImGuiGlRenderer::atlasTexture(ImGuiFonts::Face& face) {
    // Keyed by the atlas address, which stays the same when a face is rebuilt in place, so only
    // the version reveals a stale texture.
    Atlas& a = atlases_[face.atlas.get()];
    if (a.id && a.version == face.version) return toId(a.id);
    if (!a.id) glGenTextures(1, &a.id);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    face.atlas->GetTexDataAsAlpha8(&pixels, &w, &h);
    glBindTexture(GL_TEXTURE_2D, a.id);
    // The rows are tightly packed single bytes. With GL's default alignment of 4, a width not
    // divisible by 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One channel of coverage reads as white with that alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    a.version = face.version;
    // The atlas keeps only what drawing needs; its pixels live on the GPU now.
    face.atlas->ClearTexData();
    return toId(a.id);
}

void ImGuiGlRenderer::Draw(int width, int height) {
    // Has to come before Build: a rebuild destroys the ImFont objects and moves glyphs in the
    // texture, which would invalidate lists already made. Glyphs requested during Build therefore
    // appear from the next Draw on.
    fonts_.Update();
    ImGuiUiDrawer::TextureResolver textures = [this](const std::shared_ptr<Texture2D>& t) {
        return toId(textures_.Get(t));
    };
    ImGuiUiDrawer::AtlasResolver atlases = [this](ImGuiFonts::Face& f) { return atlasTexture(f); };
    ImDrawData* data = drawer_.Build(width, height, textures, atlases);
    RenderDrawData(*data, width, height);
}

void ImGuiGlRenderer::RenderDrawData(const ImDrawData& data, int width, int height) {
    // Reset before the early return, so an empty frame reports zero draw calls.
    drawCalls_ = 0;
    if (data.TotalVtxCount == 0 || width <= 0 || height <= 0) return;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    // Pixels with y down onto clip space with y up.
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // Column by column, as GL expects with GL_FALSE. For an 800 by 600 display at the origin, x 0
    // and 800 map to -1 and 1, and y 0 and 600 map to 1 and -1.
    const float projection[16] = {
        2.f / (r - l),     0, 0,  0, 0, 2.f / (t - b), 0, 0, 0, 0, -1.f, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1.f};
    glUseProgram(program_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);

    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            float x0 = std::max(cmd.ClipRect.x - l, 0.f), y0 = std::max(cmd.ClipRect.y - t, 0.f);
            float x1 = std::min(cmd.ClipRect.z - l, static_cast<float>(width));
            float y1 = std::min(cmd.ClipRect.w - t, static_cast<float>(height));
            // Skips commands clipped away entirely; a negative width or height would also make
            // glScissor raise an error.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL measures the scissor box from the bottom-left corner. At height 600, a clip from
            // y 100 to 150 becomes y 450 with height 50.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(height - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, fromId(cmd.GetTexID()));
            // Indices are relative to the command's VtxOffset, so the base vertex must be passed
            // along. IdxOffset counts indices, whereas GL wants bytes.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
            ++drawCalls_;
        }
    }
    glBindVertexArray(0);
    // Scissor test and depth mask also affect glClear, so leaving them set would limit the next
    // clear. Face culling and depth testing stay disabled after this call.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    gl::CheckErrors("ImGuiGlRenderer::RenderDrawData");
}

}  // namespace engine
