// The constrained Delaunay triangulation behind TriangulateGraph, made with CGAL. This is the
// only source file that includes CGAL's headers.
#include "geometry/CDV_Triangulate.h"

#include <cmath>
#include <queue>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

namespace {

struct VertexInfo
{
    int32_t index = -1;  // position in the mesh's point list
};

struct FaceInfo
{
    bool outside = false;  // reached from the hull without crossing a segment
    int32_t index = -1;  // position in the mesh's triangle list
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
using ConstrainedFaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel>;
using FaceBase = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel, ConstrainedFaceBase>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Crossing segments are split at their (rounded) crossing points.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure, CGAL::Exact_predicates_tag>;

bool BuildMesh(const std::vector<CDV_Point>& vertices, const std::vector<std::pair<int32_t, int32_t>>& segments,
               TriangleMesh& mesh)
{
    Cdt cdt;
    std::vector<Cdt::Vertex_handle> handles;
    handles.reserve(vertices.size());
    mesh.points = vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        Cdt::Vertex_handle v = cdt.insert(Cdt::Point(vertices[i].x, vertices[i].y));
        if (v->info().index < 0)  // a repeated point keeps the index of its first copy
            v->info().index = static_cast<int32_t>(i);
        handles.push_back(v);
    }
    for (const auto& [a, b] : segments) {
        if (handles[a] != handles[b])
            cdt.insert_constraint(handles[a], handles[b]);
    }
    // Vertices made where segments cross.
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
        if (v->info().index < 0) {
            v->info().index = static_cast<int32_t>(mesh.points.size());
            mesh.points.emplace_back(CGAL::to_double(v->point().x()), CGAL::to_double(v->point().y()));
        }
    }
    if (cdt.dimension() < 2)
        return true;

    // Without holes or regions, the triangles outside the outlines are those reached from
    // the hull without crossing a segment.
    std::queue<Cdt::Face_handle> queue;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        if (cdt.is_infinite(f)) {
            f->info().outside = true;
            queue.push(f);
        }
    }
    while (!queue.empty()) {
        Cdt::Face_handle f = queue.front();
        queue.pop();
        for (int i = 0; i < 3; ++i) {
            Cdt::Face_handle n = f->neighbor(i);
            if (n->info().outside || cdt.is_constrained(Cdt::Edge(f, i)))
                continue;
            n->info().outside = true;
            queue.push(n);
        }
    }

    std::vector<Cdt::Face_handle> kept;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (f->info().outside)
            continue;
        f->info().index = static_cast<int32_t>(kept.size());
        kept.push_back(f);
    }
    for (Cdt::Face_handle f : kept) {
        std::array<int32_t, 3> corners;
        std::array<int32_t, 3> neighbours;
        for (int i = 0; i < 3; ++i) {
            corners[i] = f->vertex(i)->info().index;
            Cdt::Face_handle n = f->neighbor(i);
            neighbours[i] = (cdt.is_infinite(n) || n->info().outside) ? -1 : n->info().index;
        }
        mesh.triangles.push_back(corners);
        mesh.neighbours.push_back(neighbours);
        for (int i = 0; i < 3; ++i) {
            // Each edge once: from the triangle with the larger index, or the only one.
            if (neighbours[i] >= 0 && neighbours[i] > f->info().index)
                continue;
            const std::pair<int32_t, int32_t> edge(corners[(i + 1) % 3], corners[(i + 2) % 3]);
            mesh.edges.push_back(edge);
            if (cdt.is_constrained(Cdt::Edge(f, i)))
                mesh.segments.push_back(edge);
        }
    }
    return true;
}

} // namespace

bool TriangulateGraph(const std::vector<CDV_Point>& vertices,
                      const std::vector<std::pair<int32_t, int32_t>>& segments, TriangleMesh& mesh)
{
    mesh = TriangleMesh();
    if (vertices.size() < 3)
        return false;
    for (const CDV_Point& p : vertices)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    const int64_t count = static_cast<int64_t>(vertices.size());
    for (const auto& [a, b] : segments)
        if (a < 0 || b < 0 || a >= count || b >= count)
            return false;
    try {
        if (BuildMesh(vertices, segments, mesh))
            return true;
    } catch (...) {
        // CGAL reports failed preconditions by exceptions; none leaves this function.
    }
    mesh = TriangleMesh();
    return false;
}
