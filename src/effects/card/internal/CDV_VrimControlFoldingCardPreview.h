// The folding card's 3-D preview: a white grid and the card's panel models, lit by one light and
// seen through an arcball camera that a drag turns and the wheel zooms. The card's open amount
// (0 to 1) turns hinged panels about their folds by 0 to 180 degrees. Its view is an OpenGL view
// of the window layer, which calls the set-up, draw and mouse operations with the context
// current.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/card/internal/CDV_GLCamera.h"
#include "effects/card/internal/CDV_GLModelAsset.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_OpenGLViewEvents.h"

class CDV_VrimFoldingCardData;

class CDV_VrimControlFoldingCardPreview : public CDV_Control, public CDV_OpenGLViewEvents
{
public:
    static constexpr int kGridPointsPerSide = 13;
    static constexpr int kGridIndexCount = 1152;

    CDV_VrimControlFoldingCardPreview();
    ~CDV_VrimControlFoldingCardPreview() override;

    void WrapNative(CDV_NativeView view) override;
    void SetCardData(CDV_VrimFoldingCardData* card) { m_pCard = card; }

    // One-time set-up with the context current: GL state, the grid, the card's models; a second
    // call returns at once. Throws std::runtime_error when OpenGL 3.3 is missing or a shader,
    // program or attribute fails.
    bool Setup3D();
    void DrawScene();
    void ZoomIn();
    void ZoomOut();
    void ResetView();
    // Tells the card and turns hinged panels by fraction x 180 degrees.
    void SetOpenAmount(double fraction);
    bool RebuildCard();
    virtual int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags);
    virtual int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags);
    virtual int64_t OnMouseMove(int64_t x, int64_t y, uint64_t flags);
    // Called with the message when set-up failed (the window closes and tells the user).
    void SetSetupFailureHandler(std::function<void(const std::string&)> handler) { m_onSetupFailed = std::move(handler); }

    // The view's events.
    bool OnGLSetup() override { return Setup3D(); }
    void OnGLSetupFailed(const char* message) override;
    void OnGLDraw() override { DrawScene(); }
    // Deletes the grid's and the card's GL objects; set-up may run again afterwards.
    void OnGLRelease() override;
    void OnGLResize(int64_t width, int64_t height) override;
    void OnGLMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
    void OnGLMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }
    void OnGLMouseMove(int64_t x, int64_t y, uint64_t flags) override { OnMouseMove(x, y, flags); }
    void OnGLScroll(double deltaY) override;

    // The grid: 13 x 13 points from -6 to 6 and the four edges of each of the 144 cells.
    static void MakeGridData(std::vector<float>& points, std::vector<uint32_t>& indices);
    // A model's placement at the open angle: hinged panels turn about their hinge (and back about
    // the counter-hinge).
    static CDV_GLMat4 ModelMatrix(const CDV_GLModelAsset& model, float openAngle);
    // Projection (65 degrees, near 0.1, far 500) for the size, times the view camera.
    CDV_GLMat4 GetCameraMatrix(double width, double height) const;
    // The size the drawing uses: the GL size when the view reported one, else the client size.
    void GetDrawSize(int64_t& width, int64_t& height);

    bool IsSetUp() const { return !m_vSetUpMarkers.empty(); }
    float GetOpenAngle() const { return m_fOpenAngle; }
    bool IsDragging() const { return m_bDragging != 0; }
    CDV_GLArcballCamera& GetViewCamera() { return m_viewCamera; }
    const CDV_GLModelAsset& GetGrid() const { return m_grid; }

private:
    void BuildGrid();
    void DrawGrid(const CDV_GLMat4& camera);
    void DrawModel(CDV_GLModelAsset& model, const CDV_GLMat4& camera, double aspect);
    void MarkSetUp();

    struct SetUpMarker
    {
        CDV_GLModelAsset* model = nullptr;
        CDV_GLMat4 transform;
    };

    CDV_GLCamera m_lightCamera;
    CDV_GLArcballCamera m_viewCamera;
    CDV_GLModelAsset m_spare;
    CDV_GLModelAsset m_grid;
    std::vector<uint32_t> m_vGridIndices;
    uint32_t m_nGridElements = 0;
    std::vector<SetUpMarker> m_vSetUpMarkers;
    float m_fOpenAngle = 0.0f;
    float m_lightPosition[3] = {0, 0, 0};
    float m_lightIntensities[3] = {0, 0, 0};
    int32_t m_bDragging = 0;
    int64_t m_nGLWidth = 0;
    int64_t m_nGLHeight = 0;
    CDV_VrimFoldingCardData* m_pCard = nullptr;  // not owned
    std::function<void(const std::string&)> m_onSetupFailed;
};
