// What the page itself shows: the loading bar, and the reason when the game cannot go on.

const element = (id) => document.getElementById(id);

export function showProgress(fraction) {
  element('progress').style.width = `${fraction * 100}%`;
}

export function hideCover() {
  element('cover').hidden = true;
}

/** Covers the game with a message and, given a label, a button that loads the page again. */
export function showMessage(text, buttonLabel) {
  element('cover').hidden = false;
  element('bar').hidden = true;
  element('message').textContent = text;
  element('reload').hidden = !buttonLabel;
  element('reload').textContent = buttonLabel ?? '';
  element('reload').onclick = () => location.reload();
}

/** In the page itself, which says it when not even this script arrives. */
export function showDownloadFailure() {
  const { downloadFailed, tryAgain } = element('message').dataset;
  showMessage(downloadFailed, tryAgain);
}

export function showUnsaved(isUnsaved) {
  element('unsaved').hidden = !isUnsaved;
}
