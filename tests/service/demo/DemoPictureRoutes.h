#pragma once

class DemoService;

// The members' profile pictures, as a picture address names them:
// "/profile/<user>.png", or resized, "/r<w>x<h>/profile/<user>.png".
class DemoPictureRoutes
{
public:
    explicit DemoPictureRoutes(DemoService& demo);
    void install();

private:
    DemoService& m_demo;
};
