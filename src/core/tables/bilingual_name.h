// A constant text of a table in the two languages of the application.
#pragma once

struct BilingualName {
    const char* en;
    const char* bg;
};
