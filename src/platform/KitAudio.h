#pragma once

// The one shared mixer behind the sound buffers and the CD player. Each user
// acquires it and releases it when done; the device closes with the last user.
// Acquire is false (and nothing needs releasing) when the machine has no audio.
bool KitAudioAcquire();
void KitAudioRelease();
// Mixer channels for voices: a run of count channels of its own, or -1 without audio.
int KitAudioReserveVoices(int count);
void KitAudioFreeVoices(int first, int count);
