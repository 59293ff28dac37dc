/*
 * Keeps one loaded sound and its play state, and lets preset flags make single operations fail
 * before they change anything.
 */
#include "support/fake_sound.h"

bool FakeWaveOutput::Open() {
  if (noDevice) return false;
  open = true;
  return true;
}

bool FakeWaveOutput::Release() {
  if (releaseFails) return false;
  current.clear();
  playing = looping = false;
  return true;
}

bool FakeWaveOutput::Play(const std::string& file, bool loop) {
  // Release() comes first, so a file that cannot be played still unloads the sound before it.
  if (!Release() || !open || file.empty() || unreadableFiles.contains(file)) return false;
  current = file;
  playing = true;
  looping = loop;
  volume = 0;
  started.push_back(file);
  return true;
}

bool FakeWaveOutput::Stop() {
  if (stopFails) return false;
  playing = false;
  return true;
}

bool FakeWaveOutput::SetVolume(int hundredthsOfDecibel) {
  if (volumeFails) return false;
  // Without a loaded sound the call succeeds but the value is dropped.
  if (HasSound()) volume = hundredthsOfDecibel;
  return true;
}
