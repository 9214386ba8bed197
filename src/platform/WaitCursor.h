#pragma once
// The wait cursor over the whole application for as long as one of these lives, restored however
// the work ends, an error thrown from it included.

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
