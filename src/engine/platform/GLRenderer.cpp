// The GL ES 2 back end. Pictures and glyphs are packed into shared atlas pages on first draw, so that quads
// of different pictures still go out in one draw call; colours are premultiplied on upload, which keeps
// filtered edges free of dark fringes. Clipping counts nesting depth in the stencil buffer.

#include "engine/Platform.h"
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace eng {

namespace {

constexpr int kPageSize = 2048;
constexpr int kMaxShared = 1024;        // larger pictures get a texture of their own
constexpr int kPad = 2;                 // extruded border around every picture in a page
constexpr int kMaxQuadsPerDraw = 16384; // 16-bit indices
constexpr float kNoThreshold = -1;

const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vUV;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPos * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vUV = aUV;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)";

const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uThreshold;
varying vec2 vUV;
varying vec4 vColor;
void main() {
    vec4 c = texture2D(uTexture, vUV) * vColor;
    if (c.a <= uThreshold) discard;
    gl_FragColor = c;
}
)";

class GLRenderer;

// Where one texture lives on the GPU.
struct Slot {
    GLRenderer* owner = nullptr;
    Texture* texture = nullptr; // null once the texture is gone
    int page = -1;              // -1: a texture of its own
    GLuint glTexture = 0;
    int x = 0, y = 0, w = 0, h = 0; // the picture's pixels inside the page (padding excluded)
    int shelf = -1;
    uint32_t revision = 0;
};

// Guards Texture::backend and the lists of released slots, since a texture may die on any thread.
std::mutex& slotMutex() {
    static std::mutex m;
    return m;
}

struct Shelf {
    int y = 0, h = 0;
    std::vector<std::pair<int, int>> free; // spans of x, width
};

struct Page {
    GLuint texture = 0;
    std::vector<Shelf> shelves;
    int nextY = 0;
    int used = 0;
};

struct GLVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};
static_assert(sizeof(GLVertex) == 20);

GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (log[0]) // a context that cannot compile at all (no GL ES 2) says nothing; the caller tells of it
            eng::warn("renderer: shader does not compile: %s", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Premultiplied copy of the picture with its edge pixels repeated `pad` times on every side.
std::vector<uint8_t> prepare(const Pixels& px, int pad) {
    const int w = px.width, h = px.height, pw = w + 2 * pad, ph = h + 2 * pad;
    std::vector<uint8_t> out(size_t(pw) * size_t(ph) * 4);
    for (int y = 0; y < ph; ++y) {
        const int sy = std::clamp(y - pad, 0, h - 1);
        const uint8_t* row = px.rgba.data() + size_t(sy) * size_t(w) * 4;
        uint8_t* dst = out.data() + size_t(y) * size_t(pw) * 4;
        for (int x = 0; x < pw; ++x) {
            const uint8_t* p = row + size_t(std::clamp(x - pad, 0, w - 1)) * 4;
            const unsigned a = p[3];
            dst[0] = uint8_t((p[0] * a + 127) / 255);
            dst[1] = uint8_t((p[1] * a + 127) / 255);
            dst[2] = uint8_t((p[2] * a + 127) / 255);
            dst[3] = uint8_t(a);
            dst += 4;
        }
    }
    return out;
}

GLuint newTexture(int w, int h, const void* data) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    return t;
}

class GLRenderer final : public Renderer {
public:
    bool init();
    ~GLRenderer() override;
    void render(const RenderQueue& queue, int pixelWidth, int pixelHeight, Color4B clear) override;
    void finish() override { glFinish(); }
    int drawCalls() const override { return drawCalls_; }
    Pixels readPixels(int pixelWidth, int pixelHeight) override;
    void abandonContext() override { abandoned_ = true; }

    // Called (through Texture::backendRelease) when a texture dies: its space is given back at the next render.
    void release(Slot* slot) {
        slot->texture = nullptr;
        released_.push_back(slot);
    }

private:
    Slot* place(Texture* texture);
    void upload(Slot* slot, const Pixels& px);
    bool allocate(Slot* slot, int w, int h);
    void freeSpace(Slot* slot);
    void destroy(Slot* slot);
    void collectReleased();

    // One step of the frame's plan: a run of quads on one GL texture, or a stencil operation.
    enum class Op : uint8_t { Draw, ClipBegin, ClipShape, ClipContent, ClipEnd };
    struct Step {
        Op op;
        GLuint texture;
        uint32_t first, count; // quads in the staged vertices
        float threshold;
        bool inverted;
    };
    void drawQuads(GLuint texture, uint32_t first, uint32_t count);
    void fullScreen(GLenum func, int ref, GLenum op);

    GLuint program_ = 0, vbo_ = 0, ibo_ = 0;
    GLint uProjection_ = -1, uThreshold_ = -1, uTexture_ = -1;
    GLint aPos_ = 0, aUV_ = 1, aColor_ = 2;
    std::vector<Page> pages_;
    std::unordered_set<Slot*> slots_;
    std::vector<Slot*> released_;
    std::vector<GLVertex> staged_;
    std::vector<Step> plan_;
    uint32_t screenQuad_ = 0;
    float threshold_ = 0;
    int drawCalls_ = 0;
    bool abandoned_ = false; // the context is gone: no GL call may name its objects
};

void releaseBackend(Texture* texture) {
    std::lock_guard lock(slotMutex());
    if (auto* slot = static_cast<Slot*>(texture->backend))
        slot->owner->release(slot);
    texture->backend = nullptr;
}

bool GLRenderer::init() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs)
        return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glBindAttribLocation(program_, aPos_, "aPos");
    glBindAttribLocation(program_, aUV_, "aUV");
    glBindAttribLocation(program_, aColor_, "aColor");
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        eng::warn("renderer: shader program does not link");
        return false;
    }
    uProjection_ = glGetUniformLocation(program_, "uProjection");
    uThreshold_ = glGetUniformLocation(program_, "uThreshold");
    uTexture_ = glGetUniformLocation(program_, "uTexture");

    std::vector<uint16_t> indices(size_t(kMaxQuadsPerDraw) * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        const auto v = uint16_t(q * 4);
        const uint16_t quad[6] = {v, uint16_t(v + 1), uint16_t(v + 2), v, uint16_t(v + 2), uint16_t(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t{q} * 6);
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    Texture::backendRelease = releaseBackend;
    return glGetError() == GL_NO_ERROR;
}

GLRenderer::~GLRenderer() {
    {
        std::lock_guard lock(slotMutex());
        for (Slot* s : slots_)
            if (s->texture)
                s->texture->backend = nullptr;
    }
    for (Slot* s : slots_) {
        if (!abandoned_ && s->page < 0 && s->glTexture)
            glDeleteTextures(1, &s->glTexture);
        delete s;
    }
    if (abandoned_)
        return;
    for (auto& p : pages_)
        glDeleteTextures(1, &p.texture);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteProgram(program_);
}

void GLRenderer::collectReleased() {
    std::vector<Slot*> gone;
    {
        std::lock_guard lock(slotMutex());
        gone.swap(released_);
    }
    for (Slot* s : gone)
        destroy(s);
}

void GLRenderer::destroy(Slot* slot) {
    freeSpace(slot);
    slots_.erase(slot);
    delete slot;
}

void GLRenderer::freeSpace(Slot* slot) {
    if (slot->page < 0) {
        if (slot->glTexture)
            glDeleteTextures(1, &slot->glTexture);
    } else {
        Page& page = pages_[size_t(slot->page)];
        auto& spans = page.shelves[size_t(slot->shelf)].free;
        spans.emplace_back(slot->x - kPad, slot->w + 2 * kPad);
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size();) {
            if (spans[i - 1].first + spans[i - 1].second == spans[i].first) {
                spans[i - 1].second += spans[i].second;
                spans.erase(spans.begin() + long(i));
            } else {
                ++i;
            }
        }
        if (--page.used == 0) { // an empty page starts over
            page.shelves.clear();
            page.nextY = 0;
        }
    }
    slot->page = -1;
    slot->glTexture = 0;
    slot->shelf = -1;
}

// Finds room for a w x h picture (plus padding) on a shelf of some page, opening shelves and pages as needed.
bool GLRenderer::allocate(Slot* slot, int w, int h) {
    const int pw = w + 2 * kPad, ph = h + 2 * kPad;
    auto take = [&](size_t pageIndex, size_t shelfIndex) {
        Page& page = pages_[pageIndex];
        Shelf& shelf = page.shelves[shelfIndex];
        for (auto& span : shelf.free) {
            if (span.second < pw)
                continue;
            slot->page = int(pageIndex);
            slot->shelf = int(shelfIndex);
            slot->glTexture = page.texture;
            slot->x = span.first + kPad;
            slot->y = shelf.y + kPad;
            span.first += pw;
            span.second -= pw;
            ++page.used;
            return true;
        }
        return false;
    };
    // A shelf fits when it is tall enough without wasting more than a quarter of its height.
    for (size_t p = 0; p < pages_.size(); ++p)
        for (size_t s = 0; s < pages_[p].shelves.size(); ++s) {
            const Shelf& shelf = pages_[p].shelves[s];
            if (shelf.h >= ph && shelf.h <= ph + std::max(4, ph / 4) && take(p, s))
                return true;
        }
    for (size_t p = 0;; ++p) {
        if (p == pages_.size())
            pages_.push_back({newTexture(kPageSize, kPageSize, nullptr), {}, 0, 0});
        Page& page = pages_[p];
        if (page.nextY + ph <= kPageSize) {
            page.shelves.push_back({page.nextY, ph, {{0, kPageSize}}});
            page.nextY += ph;
            return take(p, page.shelves.size() - 1);
        }
    }
}

void GLRenderer::upload(Slot* slot, const Pixels& px) {
    const bool shared = px.width <= kMaxShared && px.height <= kMaxShared;
    if (slot->page >= 0 || slot->glTexture) {
        const bool sameSize = px.width == slot->w && px.height == slot->h;
        if (!sameSize || !shared)
            freeSpace(slot);
    }
    slot->w = px.width;
    slot->h = px.height;
    if (!shared) {
        auto data = prepare(px, 0);
        slot->glTexture = newTexture(px.width, px.height, data.data());
        slot->x = slot->y = 0;
        return;
    }
    if (slot->page < 0)
        allocate(slot, px.width, px.height);
    auto data = prepare(px, kPad);
    glBindTexture(GL_TEXTURE_2D, slot->glTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x - kPad, slot->y - kPad, px.width + 2 * kPad, px.height + 2 * kPad,
                    GL_RGBA, GL_UNSIGNED_BYTE, data.data());
}

// The texture's slot, uploading its pixels on first use and after every update; null when it has none.
Slot* GLRenderer::place(Texture* texture) {
    Slot* slot = nullptr;
    {
        std::lock_guard lock(slotMutex());
        slot = static_cast<Slot*>(texture->backend);
        if (slot && slot->owner != this) { // drawn by another renderer before: start afresh here
            slot->owner->release(slot);
            slot = nullptr;
        }
        if (!slot) {
            slot = new Slot;
            slot->owner = this;
            slot->texture = texture;
            texture->backend = slot;
            slots_.insert(slot);
        }
    }
    if (slot->revision == texture->revision())
        return slot->w > 0 ? slot : nullptr;
    const Pixels& px = texture->pixels(); // waits for a decode in progress
    slot->revision = texture->revision();
    if (px.width <= 0 || px.height <= 0 || px.rgba.size() < size_t(px.width) * size_t(px.height) * 4) {
        freeSpace(slot);
        slot->w = slot->h = 0;
        return nullptr;
    }
    upload(slot, px);
    return slot;
}

void GLRenderer::drawQuads(GLuint texture, uint32_t first, uint32_t count) {
    glBindTexture(GL_TEXTURE_2D, texture);
    while (count > 0) {
        const uint32_t n = std::min<uint32_t>(count, kMaxQuadsPerDraw);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the buffer offset goes to GL in a pointer, as GL asks
        const auto* base = reinterpret_cast<const char*>(size_t(first) * 4 * sizeof(GLVertex));
        glVertexAttribPointer(GLuint(aPos_), 2, GL_FLOAT, GL_FALSE, sizeof(GLVertex), base);
        glVertexAttribPointer(GLuint(aUV_), 2, GL_FLOAT, GL_FALSE, sizeof(GLVertex), base + 8);
        glVertexAttribPointer(GLuint(aColor_), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GLVertex), base + 16);
        glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        first += n;
        count -= n;
    }
}

// A stencil-only pass over the whole frame.
void GLRenderer::fullScreen(GLenum func, int ref, GLenum op) {
    glStencilFunc(func, ref, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, op);
    if (threshold_ != kNoThreshold)
        glUniform1f(uThreshold_, threshold_ = kNoThreshold);
    drawQuads(pages_.empty() ? 0 : pages_[0].texture, screenQuad_, 1);
}

void GLRenderer::render(const RenderQueue& queue, int pixelWidth, int pixelHeight, Color4B clear) {
    drawCalls_ = 0;
    if (abandoned_)
        return;
    collectReleased();

    // Plan: stage every quad with its UVs moved into its page, merging runs that share a GL texture.
    staged_.clear();
    plan_.clear();
    const auto& verts = queue.vertices();
    Op stage = Op::Draw;
    for (const auto& cmd : queue.commands()) {
        switch (cmd.kind) {
        case RenderQueue::Kind::Quads: {
            Slot* slot = place(cmd.texture ? cmd.texture : whiteTexture());
            if (!slot)
                break;
            float su = 1, sv = 1, ou = 0, ov = 0;
            if (slot->page >= 0) {
                su = float(slot->w) / kPageSize;
                sv = float(slot->h) / kPageSize;
                ou = float(slot->x) / kPageSize;
                ov = float(slot->y) / kPageSize;
            }
            const auto first = uint32_t(staged_.size() / 4);
            for (size_t i = size_t(cmd.first) * 4, end = size_t(cmd.first + cmd.count) * 4; i < end; ++i) {
                const Vertex& v = verts[i];
                staged_.push_back({v.x, v.y, ou + v.u * su, ov + v.v * sv, v.r, v.g, v.b, v.a});
            }
            Step* last = plan_.empty() ? nullptr : &plan_.back();
            if (last && last->op == stage && last->texture == slot->glTexture && last->first + last->count == first)
                last->count += cmd.count;
            else
                plan_.push_back({stage, slot->glTexture, first, cmd.count, 0, false});
            break;
        }
        case RenderQueue::Kind::ClipBegin:
            plan_.push_back({Op::ClipBegin, 0, 0, 0, cmd.alphaThreshold, cmd.inverted});
            stage = Op::ClipShape;
            break;
        case RenderQueue::Kind::ClipContent:
            plan_.push_back({Op::ClipContent, 0, 0, 0, 0, false});
            stage = Op::Draw;
            break;
        case RenderQueue::Kind::ClipEnd:
            plan_.push_back({Op::ClipEnd, 0, 0, 0, 0, false});
            stage = Op::Draw;
            break;
        }
    }
    screenQuad_ = uint32_t(staged_.size() / 4);
    const float W = 640, H = 1136;
    const GLVertex screen[4] = {{-1, -1, 0, 0, 255, 255, 255, 255},
                                {W + 1, -1, 0, 0, 255, 255, 255, 255},
                                {W + 1, H + 1, 0, 0, 255, 255, 255, 255},
                                {-1, H + 1, 0, 0, 255, 255, 255, 255}};
    staged_.insert(staged_.end(), screen, screen + 4);

    // Draw.
    glViewport(0, 0, pixelWidth, pixelHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform4f(uProjection_, 2 / W, 2 / H, -1, -1);
    glUniform1i(uTexture_, 0);
    glUniform1f(uThreshold_, threshold_ = kNoThreshold);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staged_.size() * sizeof(GLVertex)), staged_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(GLuint(aPos_));
    glEnableVertexAttribArray(GLuint(aUV_));
    glEnableVertexAttribArray(GLuint(aColor_));

    // The stencil holds, per pixel, how many of the open clips cover it; content draws where all of them do.
    int depth = 0;
    for (const Step& s : plan_) {
        switch (s.op) {
        case Op::Draw:
            if (threshold_ != kNoThreshold)
                glUniform1f(uThreshold_, threshold_ = kNoThreshold);
            drawQuads(s.texture, s.first, s.count);
            break;
        case Op::ClipBegin:
            glEnable(GL_STENCIL_TEST);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            // Inverted: first take in everything the outer clips allow, then the shape takes itself out.
            if (s.inverted)
                fullScreen(GL_EQUAL, depth, GL_INCR);
            glStencilFunc(GL_EQUAL, s.inverted ? depth + 1 : depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, s.inverted ? GL_DECR : GL_INCR);
            if (threshold_ != s.threshold)
                glUniform1f(uThreshold_, threshold_ = s.threshold);
            ++depth;
            break;
        case Op::ClipShape:
            drawQuads(s.texture, s.first, s.count);
            break;
        case Op::ClipContent:
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_EQUAL, depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case Op::ClipEnd:
            if (depth == 0)
                break;
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            fullScreen(GL_EQUAL, depth, GL_DECR);
            --depth;
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_EQUAL, depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            if (depth == 0)
                glDisable(GL_STENCIL_TEST);
            break;
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Pixels GLRenderer::readPixels(int pixelWidth, int pixelHeight) {
    Pixels out;
    out.width = pixelWidth;
    out.height = pixelHeight;
    out.rgba.resize(size_t(pixelWidth) * size_t(pixelHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    const size_t row = size_t(pixelWidth) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < pixelHeight / 2; ++y) { // GL's rows run from the bottom
        uint8_t* a = out.rgba.data() + size_t(y) * row;
        uint8_t* b = out.rgba.data() + size_t(pixelHeight - 1 - y) * row;
        std::swap_ranges(a, a + row, b);
    }
    return out;
}

} // namespace

bool Renderer::contextCurrent() { return glGetString(GL_VERSION) != nullptr; }

std::unique_ptr<Renderer> Renderer::create() {
    if (!contextCurrent())
        return nullptr;
    // Errors that the app's own GL calls, or a frame drawn with another context's names, left unread are
    // none of the set-up's. Read them away first, but not for ever: a lost context may answer an error at
    // every call.
    constexpr int kMostPendingErrors = 64;
    for (int i = 0; i < kMostPendingErrors && glGetError() != GL_NO_ERROR; ++i) {
    }
    auto r = std::make_unique<GLRenderer>();
    if (!r->init())
        return nullptr;
    Texture::setDrawing(true);
    return r;
}

} // namespace eng
