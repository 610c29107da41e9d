/*
 * Builds the tower's meshes, materials and layer objects from numbers and registers builders for
 * them by name. MeshBuilder and the shape functions produce meshes; looks(), Materials() and the
 * mesh getters keep one copy of each in function statics, created at first use. buildLayer turns a
 * design string into pieces, colliders, tags and pickups out of those shared parts.
 * RegisterTowerTemplates must run before the tower asks the World for these names. Since materials
 * are shared, a colour change made in place shows on objects that already use them.
 */
#include "gameplay/layer_templates.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/renderer.h"
#include "gameplay/coin.h"
#include "gameplay/dropcoin.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace towertemplates {

namespace {

// 360 / 12 = 30 degrees, matching one character of a design string.
constexpr float kSectorSpan = 360.f / kSectors;
// Visible arcs and collision hulls both use this count, so their outer corners coincide: four
// steps of 7.5 degrees per sector.
constexpr int kArcSegments = 4;

// Builds a mesh face by face; every face has its own vertices (flat shading).
class MeshBuilder {
public:
    // A quad p0 p1 p2 p3 (in order round its edge) facing `normal`.
    void quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 normal) {
        // The cross product shows which way the corners wind. Swapping p1 and p3 walks the same
        // outline the other way round from p0, so callers may give corners in either direction as
        // long as the normal is right.
        if (engine::Dot(engine::Cross(p1 - p0, p2 - p0), normal) < 0) {
            std::swap(p1, p3);
        }
        // Read before the vertices are added, so it is the index of the first new one. With 4
        // vertices present the quad uses triangles 4-5-6 and 4-6-7.
        const int base = static_cast<int>(vertices_.size());
        const Vector3 ps[4] = {p0, p1, p2, p3};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            vertices_.push_back(ps[i]);
            normals_.push_back(normal);
            uv_.push_back(uvs[i]);
        }
        triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Unlike quad(), this takes its normal from the order of the points and corrects nothing, so
    // callers must order them to face outward first.
    void triangle(Vector3 p0, Vector3 p1, Vector3 p2) {
        Vector3 n = engine::Normalized(engine::Cross(p1 - p0, p2 - p0));
        const int base = static_cast<int>(vertices_.size());
        for (const Vector3& p : {p0, p1, p2}) {
            vertices_.push_back(p);
            normals_.push_back(n);
            uv_.emplace_back(0, 0);
        }
        triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
    }
    // Moves the collected arrays into the mesh, which leaves the builder spent: use a new
    // MeshBuilder for the next mesh.
    std::shared_ptr<Mesh> build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->setVertices(std::move(vertices_));
        mesh->setTriangles(std::move(triangles_));
        mesh->setNormals(std::move(normals_));
        mesh->setUv(std::move(uv_));
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
};

// A point at yaw `deg` (from +Z towards +X) and radius r.
Vector3 polar(float deg, float r, float y) {
    // Sine goes to x and cosine to z, so yaw 0 lies on +Z and yaw 90 at radius 8 is (8, y, 0).
    // buildLayer counts on this matching a rotation about y by the same angle, or pickups would
    // miss their sectors.
    const float a = deg * engine::Mathf::Deg2Rad;
    return {std::sin(a) * r, y, std::cos(a) * r};
}

// A ring sector centred on +Z, from y0 up to y1.
std::shared_ptr<Mesh> ringSector(const std::string& name, float inner, float outer, float y0, float y1, float span,
                                 int segments) {
    MeshBuilder b;
    // A 30-degree span runs from -15 to 15, so the mesh has to be turned to the middle of its
    // sector, not to its start.
    const float from = -span / 2;
    const float step = span / static_cast<float>(segments);
    for (int j = 0; j < segments; ++j) {
        const float a0 = from + step * static_cast<float>(j), a1 = a0 + step;
        const float mid = (a0 + a1) / 2;
        b.quad(polar(a0, inner, y1), polar(a1, inner, y1), polar(a1, outer, y1), polar(a0, outer, y1), {0, 1, 0});
        b.quad(polar(a0, inner, y0), polar(a1, inner, y0), polar(a1, outer, y0), polar(a0, outer, y0), {0, -1, 0});
        // The wall normals are taken at the middle yaw of the segment, which shades each segment
        // as one flat face. The inner wall uses the negated direction, towards the axis.
        b.quad(polar(a0, outer, y0), polar(a1, outer, y0), polar(a1, outer, y1), polar(a0, outer, y1),
               polar(mid, 1, 0));
        b.quad(polar(a0, inner, y0), polar(a1, inner, y0), polar(a1, inner, y1), polar(a0, inner, y1),
               -polar(mid, 1, 0));
    }
    // Closes the two cut ends. The normal points away from the sector along the turn: for edges at
    // -15 and 15 degrees it lies at yaw -105 and 105. The sign of the edge picks the side, so the
    // span must be positive.
    for (float edge : {from, -from}) {
        const Vector3 tangent = polar(edge + (edge < 0 ? -90.f : 90.f), 1, 0);
        b.quad(polar(edge, inner, y0), polar(edge, outer, y0), polar(edge, outer, y1), polar(edge, inner, y1),
               tangent);
    }
    return b.build(name);
}

// The convex hull points of a sector: its outer arc and the chord inside.
std::vector<Vector3> sectorHull(float inner, float outer, float y0, float y1) {
    // Two inner and five outer points per height make 14. The chord between the inner points comes
    // nearer the axis than the drawn arc: 2.6 x cos 15 is about 2.511, still just outside the
    // pillar's radius of 2.5. Widening the sectors or the pillar would use up that margin.
    std::vector<Vector3> pts;
    const float from = -kSectorSpan / 2;
    for (float y : {y0, y1}) {
        pts.push_back(polar(from, inner, y));
        pts.push_back(polar(-from, inner, y));
        for (int j = 0; j <= kArcSegments; ++j)
            pts.push_back(polar(from + kSectorSpan * static_cast<float>(j) / kArcSegments, outer, y));
    }
    return pts;
}

// Makes the side wall alone, without caps, so both ends are open.
std::shared_ptr<Mesh> cylinder(const std::string& name, float radius, float y0, float y1, int segments) {
    // Smooth sides (one normal per vertex), as the pillar's clip needs.
    auto mesh = std::make_shared<Mesh>(name);
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    // Runs one column past the last segment: the seam is stored twice, so u can end at 1 there and
    // begin at 0. With 24 segments that is 25 columns, 50 vertices.
    for (int j = 0; j <= segments; ++j) {
        const float deg = 360.f * static_cast<float>(j) / static_cast<float>(segments);
        for (float y : {y0, y1}) {
            v.push_back(polar(deg, radius, y));
            n.push_back(polar(deg, 1, 0));
            uv.emplace_back(static_cast<float>(j) / static_cast<float>(segments), y == y0 ? 0.f : 1.f);
        }
    }
    for (int j = 0; j < segments; ++j) {
        // Column j holds its bottom vertex at 2j and its top at 2j + 1. For j = 3 the quad is 6, 7
        // and the next column's 8, 9. Pushing the vertices in another order breaks this.
        const int a = 2 * j, b = a + 1, c = a + 2, d = a + 3;
        // Outward: cross(c - a, b - a) along the radius.
        t.insert(t.end(), {a, c, b, c, d, b});
    }
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    mesh->setNormals(std::move(n));
    mesh->setUv(std::move(uv));
    mesh->RecalculateBounds();
    return mesh;
}

// A closed prism (disc, column) with flat caps and flat sides.
std::shared_ptr<Mesh> prism(const std::string& name, float radius, float y0, float y1, int segments) {
    // The segment count sets the outline as well as the smoothness: the coin uses 12 sides, the
    // crown 5.
    MeshBuilder b;
    for (int j = 0; j < segments; ++j) {
        const float a0 = 360.f * static_cast<float>(j) / static_cast<float>(segments);
        const float a1 = 360.f * static_cast<float>(j + 1) / static_cast<float>(segments);
        b.quad(polar(a0, radius, y0), polar(a1, radius, y0), polar(a1, radius, y1), polar(a0, radius, y1),
               polar((a0 + a1) / 2, 1, 0));
        // triangle() would keep a downward normal, so the cap's points are put in order first: an
        // upward cross product for the top, a downward one for the bottom below.
        Vector3 top[3] = {{0, y1, 0}, polar(a0, radius, y1), polar(a1, radius, y1)};
        if (engine::Cross(top[1] - top[0], top[2] - top[0]).y < 0) std::swap(top[1], top[2]);
        b.triangle(top[0], top[1], top[2]);
        Vector3 bottom[3] = {{0, y0, 0}, polar(a0, radius, y0), polar(a1, radius, y0)};
        if (engine::Cross(bottom[1] - bottom[0], bottom[2] - bottom[0]).y > 0) std::swap(bottom[1], bottom[2]);
        b.triangle(bottom[0], bottom[1], bottom[2]);
    }
    return b.build(name);
}

// Two pyramids base to base: the diamond, boost and flash shapes.
std::shared_ptr<Mesh> octahedron(const std::string& name, float rx, float ry) {
    MeshBuilder b;
    // rx and ry are half sizes: the boost with 0.6 and 1.1 is 1.2 wide and 2.2 tall.
    const Vector3 top(0, ry, 0), bottom(0, -ry, 0);
    const Vector3 ring[4] = {{rx, 0, 0}, {0, 0, rx}, {-rx, 0, 0}, {0, 0, -rx}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = ring[i], c = ring[(i + 1) % 4];
        Vector3 up[3] = {top, a, c};
        // The solid surrounds the origin, so the sum of a face's corners points outward from it
        // and serves as the reference for the winding. The test would fail for a shape moved off
        // centre.
        if (engine::Dot(engine::Cross(up[1] - up[0], up[2] - up[0]), a + c + top) < 0) std::swap(up[1], up[2]);
        b.triangle(up[0], up[1], up[2]);
        Vector3 down[3] = {bottom, a, c};
        if (engine::Dot(engine::Cross(down[1] - down[0], down[2] - down[0]), a + c + bottom) < 0)
            std::swap(down[1], down[2]);
        b.triangle(down[0], down[1], down[2]);
    }
    return b.build(name);
}

std::shared_ptr<Mesh> box(const std::string& name, Vector3 size, Vector3 centre = {0, 0, 0}) {
    MeshBuilder b;
    const Vector3 h = size * 0.5f;
    // Maps signs to corners: for the pumpkin's size of 1.1, 0.9, 1.1, p(1, 1, 1) is the centre
    // plus (0.55, 0.45, 0.55).
    auto p = [&](float x, float y, float z) { return centre + Vector3(x * h.x, y * h.y, z * h.z); };
    b.quad(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), {0, 1, 0});
    b.quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), {0, -1, 0});
    b.quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), {1, 0, 0});
    b.quad(p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1), {-1, 0, 0});
    b.quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), {0, 0, 1});
    b.quad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), {0, 0, -1});
    return b.build(name);
}

// Decorations are placed turned -90 degrees about x: their local +Z is up.
std::shared_ptr<Mesh> zUp(const std::shared_ptr<Mesh>& m) {
    // Works on a clone, so the source mesh keeps its orientation. The mapping takes a tip at (0,
    // 1.4, 0) to (0, 0, 1.4); it is a pure rotation, not a mirror, so the triangle order stays
    // valid. Normals must turn with the vertices.
    auto out = m->Clone();
    auto flip = [](const Vector3& v) { return Vector3(v.x, -v.z, v.y); };
    std::vector<Vector3> v = out->vertices(), n = out->normals();
    for (auto& x : v) x = flip(x);
    for (auto& x : n) x = flip(x);
    out->setVertices(std::move(v));
    out->setNormals(std::move(n));
    out->RecalculateBounds();
    return out;
}

// Creates a new material on each call; sharing comes from the statics that hold the results.
std::shared_ptr<engine::Material> material(const std::string& name, Color color, Color emission = Color::black()) {
    auto m = engine::Material::Create(engine::shaders::Standard, name);
    m->setColor(color);
    m->SetColor("_EmissionColor", emission);
    return m;
}

// One mesh per pickup or decoration, with fewer materials than meshes: the flying coin borrows
// coinM, and both decorations use decorM.
struct PickupLooks {
    std::shared_ptr<Mesh> boost, flash, coin, diamond, crown, pumpkin, dropCoin, decorA, decorB;
    std::shared_ptr<engine::Material> boostM, flashM, coinM, diamondM, crownM, pumpkinM, decorM;
};

// The lambda runs once, at the first call, and the result stays for the life of the program.
// Callers may keep the reference, and a World restart reuses the same meshes and materials.
const PickupLooks& looks() {
    static const PickupLooks l = [] {
        PickupLooks p;
        p.boost = octahedron("boost", 0.6f, 1.1f);
        p.flash = octahedron("flash", 0.9f, 0.5f);
        p.coin = prism("coin", 0.7f, -0.1f, 0.1f, 12);
        p.diamond = octahedron("diamond", 0.55f, 0.8f);
        p.crown = prism("crown", 0.6f, -0.3f, 0.3f, 5);
        p.pumpkin = box("pumpkin", {1.1f, 0.9f, 1.1f});
        p.dropCoin = prism("dropcoin", 0.6f, -0.08f, 0.08f, 10);
        // A: three crystals standing on the rim; B: a low band along it.
        MeshBuilder crystals;
        // Crystals stand at radius 8.3, clear of the 8.0 rim, each with a base 0.25 from its own
        // axis. They have four sloping faces and no underside.
        for (float deg : {0.f, 120.f, 240.f}) {
            const Vector3 c = polar(deg, kOuterRadius + 0.3f, 0);
            const Vector3 top = c + Vector3(0, 1.4f, 0);
            const Vector3 r = polar(deg + 90, 0.25f, 0), f = polar(deg, 0.25f, 0);
            const Vector3 ring[4] = {c + r, c + f, c - r, c - f};
            for (int i = 0; i < 4; ++i) {
                Vector3 t[3] = {top, ring[i], ring[(i + 1) % 4]};
                // These crystals are off centre, so outward is measured from the crystal's own
                // base centre c: the two base corners minus 2c give a vector pointing away from
                // its axis.
                if (engine::Dot(engine::Cross(t[1] - t[0], t[2] - t[0]), t[1] + t[2] - 2.f * c) < 0)
                    std::swap(t[1], t[2]);
                crystals.triangle(t[0], t[1], t[2]);
            }
        }
        p.decorA = zUp(crystals.build("decorA"));
        // Six steps of 15 degrees over a quarter turn, from the rim out to 8.35.
        p.decorB = zUp(ringSector("decorB", kOuterRadius, kOuterRadius + 0.35f, 0.f, 0.45f, 90.f, 6));
        p.boostM = material("boost", {1, 0.85f, 0.1f, 1}, {0.6f, 0.45f, 0, 1});
        p.flashM = material("flash", {0.3f, 0.9f, 1, 1}, {0.1f, 0.4f, 0.6f, 1});
        p.coinM = material("coin", {1, 0.8f, 0.2f, 1}, {0.4f, 0.3f, 0, 1});
        p.diamondM = material("diamond", {0.55f, 0.85f, 1, 1}, {0.2f, 0.35f, 0.5f, 1});
        p.crownM = material("crown", {1, 0.72f, 0.1f, 1}, {0.45f, 0.3f, 0, 1});
        p.pumpkinM = material("pumpkin", {1, 0.5f, 0.05f, 1}, {0.3f, 0.1f, 0, 1});
        p.decorM = material("decor", Color::white());
        return p;
    }();
    return l;
}

GameObject* meshObject(const std::string& name, const std::shared_ptr<Mesh>& mesh,
                       const std::shared_ptr<engine::Material>& mat, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(mat);
    return go;
}

// A pickup: an empty holder (tagged for the layer break-apart) with a
// visible child that carries the trigger (tagged for the ball).
GameObject* pickup(const std::string& name, const std::string& holderTag, const std::string& triggerTag,
                   const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<engine::Material>& mat,
                   engine::Transform* parent = nullptr) {
    // The holder has no mesh or collider of its own; moving or scaling it carries the visible
    // child and the trigger along.
    GameObject* holder = GameObject::Create(name, parent);
    holder->setTag(holderTag);
    GameObject* body = meshObject("trigger", mesh, mat, holder->transform());
    body->setTag(triggerTag);
    auto* trigger = body->AddComponent<engine::BoxCollider>();
    // The same box serves each pickup whatever its mesh: it is wider than the 1.1 diamond but
    // shorter than the 2.2 boost.
    trigger->setSize({1.6f, 1.6f, 1.6f});
    trigger->setIsTrigger(true);
    return holder;
}

// The points are in the sector's own frame, centred on +Z, so one list fits each plain piece; the
// piece's rotation places it.
const std::vector<Vector3>& plainHull() {
    static const std::vector<Vector3> h = sectorHull(kInnerRadius, kOuterRadius, 0, kLayerThickness);
    return h;
}

// The extra 0.15 repeats the raise in HazardSectorMesh. Change both together, or the ball would
// meet a surface at another height than the one drawn.
const std::vector<Vector3>& hazardHull() {
    static const std::vector<Vector3> h = sectorHull(kInnerRadius, kOuterRadius, 0, kLayerThickness + 0.15f);
    return h;
}

// Pieces are children of the root, named by sector number, so numbers are missing where the design
// has gaps.
GameObject* buildLayer(const LayerDesign& design, bool finish) {
    const TowerMaterials& mats = Materials();
    GameObject* root = GameObject::Create(design.name);
    if (finish) root->setTag("Finish");
    // Stops at the shorter of 12 and the string's length: a short design leaves its last sectors
    // open, and extra characters are ignored.
    for (int i = 0; i < kSectors && i < static_cast<int>(design.sectors.size()); ++i) {
        const char kind = design.sectors[static_cast<size_t>(i)];
        if (kind == '.') continue;
        // Anything other than '.' and 'H' becomes a plain piece, including the pickup letters and
        // an unknown character.
        const bool hazard = kind == 'H';
        GameObject* piece = meshObject("piece" + std::to_string(i), hazard ? HazardSectorMesh() : SectorMesh(),
                                       hazard ? mats.hazard : mats.platform, root->transform());
        // The half step aims at the sector's middle because the mesh is centred on +Z: sector 0
        // turns to 15 degrees, sector 11 to 345.
        const float yaw = kSectorSpan * (static_cast<float>(i) + 0.5f);
        piece->transform()->setLocalRotation(engine::Euler(0, yaw, 0));
        piece->AddComponent<engine::MeshCollider>()->setPoints(hazard ? hazardHull() : plainHull());
        if (hazard) piece->setTag("Fail");
        // Comes after the hazard tag and would replace it, so a hazard in a finish ring would
        // count as finish. The finish design has none.
        if (finish) piece->setTag("Finish");
        const PickupLooks& l = looks();
        GameObject* extra = nullptr;
        if (kind == 'D') extra = pickup("diamond", "diamond", "diamond", l.diamond, l.diamondM, root->transform());
        if (kind == 'C') extra = pickup("crown", "crown", "crown", l.crown, l.crownM, root->transform());
        if (kind == 'P') extra = pickup("pumpin", "pumpin", "pumpin", l.pumpkin, l.pumpkinM, root->transform());
        // The pickup hangs on the unturned root rather than on the piece, so its place needs the
        // yaw worked in. A 'D' in sector 1, as in LayerEasy3, has yaw 45 and lands near (3.75,
        // 2.4, 3.75).
        if (extra) extra->transform()->setLocalPosition(polar(yaw, kBallPathRadius, kLayerThickness + 1.4f));
    }
    return root;
}

void registerDesigns(const std::vector<LayerDesign>& designs) {
    // The design is captured by value, so the builder does not depend on the list it came from.
    for (const LayerDesign& d : designs) engine::World::Get().RegisterPrefab(d.name, [d] { return buildLayer(d, false); });
}

}  // namespace

// No hazards here, and one wide opening: LayerBegin0 is open in sectors 9 to 11, from 270 to 360
// degrees.
const std::vector<LayerDesign>& BeginDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerBegin0", "SSSSSSSSS..."},
        {"LayerBegin1", "SSSSSSSS...."},
        {"LayerBegin2", "SSSS...SSSSS"},
        {"LayerBegin3", "SSSSSSS....."},
    };
    return d;
}

// At most one hazard per ring; LayerEasy4 has none, but a narrower gap of 60 degrees.
const std::vector<LayerDesign>& EasyDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerEasy0", "SSSSSHSSS..."}, {"LayerEasy1", "SSHSSSSS...S"}, {"LayerEasy2", "SSS..SSSSHSS"},
        {"LayerEasy3", "SDSSSSHSS..."}, {"LayerEasy4", "SSSSSSSS..SS"},
    };
    return d;
}

// Two hazards per ring. LayerMid3 carries the crown in sector 5, from 150 to 180 degrees.
const std::vector<LayerDesign>& MidDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerMid0", "SSHSSSSHS..S"}, {"LayerMid1", "SHHSSSSSS..."}, {"LayerMid2", "SS..SSHSS.HS"},
        {"LayerMid3", "SSHSSCSSH..S"}, {"LayerMid4", "HSSS..SSHSSS"},
    };
    return d;
}

// Three hazards per ring; the pumpkin of LayerHard3 sits in sector 1.
const std::vector<LayerDesign>& HardDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerHard0", "SHSSHSS..HSS"}, {"LayerHard1", "HHSSS.SSHS.S"}, {"LayerHard2", "SSHHSSH..SSS"},
        {"LayerHard3", "SPSHSSHS.HSS"}, {"LayerHard4", "SHS.SHS.SHSS"},
    };
    return d;
}

// Four hazards per ring, except LayerHarder3, which has three and a diamond.
const std::vector<LayerDesign>& HarderDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerHarder0", "HSHSS.HSSH.S"}, {"LayerHarder1", "SHHSHS..SSHS"}, {"LayerHarder2", "HSSHSH.SSHS."},
        {"LayerHarder3", "SHSHSH.SSDS."}, {"LayerHarder4", "HHSSHHS..SSS"},
    };
    return d;
}

// Five or six hazards per ring, and two separate gaps of a single sector, 30 degrees each.
const std::vector<LayerDesign>& HellDesigns() {
    static const std::vector<LayerDesign> d = {
        {"LayerHell0", "HSHHS.HHSHS."}, {"LayerHell1", "SHHSH.HSHHS."}, {"LayerHell2", "HHS.SHHS.HSH"},
        {"LayerHell3", "HSH.HSSH.HHS"}, {"LayerHell4", "SHHHS.SHHS.S"},
    };
    return d;
}

// Keeps the order of the designs, so an index into the names fits the design list too. These
// strings are the prefab names that registerDesigns uses.
std::vector<std::string> Names(const std::vector<LayerDesign>& designs) {
    std::vector<std::string> names;
    for (const LayerDesign& d : designs) names.push_back(d.name);
    return names;
}

// Returns the same four materials on each call. Recolour them in place: replacing a pointer is
// ruled out by the const reference, and pieces already built would keep the old material.
const TowerMaterials& Materials() {
    static const TowerMaterials m = [] {
        TowerMaterials t;
        t.platform = material("platform", {0.95f, 0.95f, 0.95f, 1});
        t.pillar = material("pillar", {0.9f, 0.9f, 0.9f, 1});
        t.hazard = material("hazard", {0.2f, 0.05f, 0.1f, 1});
        t.sky = engine::Material::Create(engine::shaders::SkyGradient, "sky");
        return t;
    }();
    return m;
}

std::shared_ptr<Mesh> SectorMesh() {
    static const auto m = ringSector("sector", kInnerRadius, kOuterRadius, 0, kLayerThickness, kSectorSpan, kArcSegments);
    return m;
}

std::shared_ptr<Mesh> HazardSectorMesh() {
    // A little raised, so a hazard stands out even before it is coloured.
    static const auto m =
        ringSector("hazardSector", kInnerRadius, kOuterRadius, 0, kLayerThickness + 0.15f, kSectorSpan, kArcSegments);
    return m;
}

std::shared_ptr<Mesh> PillarMesh() {
    // From its origin up: a piece placed at the first height at or below the
    // stack's bottom reaches past it, and its one cut ends the pillar there.
    static const auto m = cylinder("pillar", kPillarRadius, 0, kPillarPieceHeight, 24);
    return m;
}

// Names are the link to the code that spawns these objects, so a renamed constant or design must
// change on both sides.
void RegisterTowerTemplates() {
    engine::World& world = engine::World::Get();
    registerDesigns(BeginDesigns());
    registerDesigns(EasyDesigns());
    registerDesigns(MidDesigns());
    registerDesigns(HardDesigns());
    registerDesigns(HarderDesigns());
    registerDesigns(HellDesigns());
    // The start ring has a 90-degree opening and no finish tag; the finish ring below is closed,
    // so the ball cannot fall past it.
    world.RegisterPrefab(kTopPlatform, [] { return buildLayer({kTopPlatform, "SSSSSSSSS..."}, false); });
    world.RegisterPrefab(kFinish, [] { return buildLayer({kFinish, "SSSSSSSSSSSS"}, true); });
    world.RegisterPrefab(kPillarPiece, [] {
        // Each piece gets its own mesh copy on first use: the lowest is trimmed.
        return meshObject(kPillarPiece, PillarMesh(), Materials().pillar, nullptr);
    });
    // The holder's and the trigger's tags differ by case here ("boost" and "Boost"), so the
    // spelling matters to whatever looks for them.
    world.RegisterPrefab(kBoost, [] { return pickup(kBoost, "boost", "Boost", looks().boost, looks().boostM); });
    world.RegisterPrefab(kFlash, [] { return pickup(kFlash, "flash", "Flash", looks().flash, looks().flashM); });
    world.RegisterPrefab(kCoinPickup, [] {
        GameObject* p = pickup(kCoinPickup, "coin", "coin", looks().coin, looks().coinM);
        // The component goes on the holder, so its scaling shrinks the visible coin and the
        // trigger together.
        p->AddComponent<::coin>();
        return p;
    });
    world.RegisterPrefab(kDropCoin, [] {
        GameObject* c = meshObject(kDropCoin, looks().dropCoin, looks().coinM, nullptr);
        // Needs the MeshRenderer on the same object, since dropcoin hides and shows the coin
        // through it. There is no collider: arrival is judged by position.
        c->AddComponent<dropcoin>();
        return c;
    });
    world.RegisterPrefab(kDecorA, [] { return meshObject(kDecorA, looks().decorA, looks().decorM, nullptr); });
    world.RegisterPrefab(kDecorB, [] { return meshObject(kDecorB, looks().decorB, looks().decorM, nullptr); });
}

}  // namespace towertemplates
