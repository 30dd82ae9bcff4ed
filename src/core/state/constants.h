// Values fixed in the build: versions, frame rates and the design size.
#pragma once

struct AppConstants {
    static constexpr const char* appVersionLabel = "1.3.56";
    static constexpr int appVersionNumber = 1003056;
    static constexpr int serverVersionNumber = 1003026;
    static constexpr bool debugMode = false;
    static constexpr int appActiveFrameRate = 60;
    static constexpr int appInactiveFrameRate = 10;
    static constexpr double uiMainWidth = 1080;
    static constexpr double uiMainHeight = 1920;
};
