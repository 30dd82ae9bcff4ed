// The one free-text editor: the screen that opens it gives the caption, the keyboard and the starting text, and
// "set" writes the typed text back into that screen's field.
#pragma once

#include "core/texts/labels.h"

#include <QString>

struct Core;

void noteScreenBuild(Core& core);
void noteScreenRemove(Core& core);
// The native input over the drawn note, made once the slide is over; every screen change takes it away first,
// leaving its text drawn in the note.
void noteNativeTextBuild(Core& core);
void noteNativeTextRemove(Core& core);
// Sizes the input to `height` design pixels (at least 150) and the note's full width.
void noteNativeTextSetSize(Core& core, double height);
// Fits the input above the soft keyboard whose top is at `keyboardTop` stage pixels, or to the full screen at 0.
void noteNativeTextFollowKeyboard(Core& core, double keyboardTop);
// Writes the typed text, exactly as typed, into the calling screen's field.
void noteScreenSet(Core& core);

// A document note counts as added unless it is empty or the default note every document starts with.
bool noteIsAdded(const QString& note);
