// Points the scripted user at a running application.
#pragma once

#include "drive/driver.h"

class Application;

DriveTarget driveTarget(Application& application);
