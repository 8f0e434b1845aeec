"use strict";
// Hands links to the download service through Remote Varnello Client's
// native messaging host. The host reads the service's address and password
// from the settings the program keeps, so the browser never holds either; all
// this side sends is the link, and all it gets back is the reply or why not.

// The host's name: the program's application id plus ".send".
const HOST_NAME = "org.example.remotevarnelloclient.send";
const MENU_ID = "send-link";
const NOTIFICATION_ICON = "icons/icon-128.png";

// Firefox names the promise-based API `browser`; Chromium's `chrome` returns
// promises too under Manifest V3.
const api = globalThis.browser ?? globalThis.chrome;

function text(name, substitutions) {
  return api.i18n.getMessage(name, substitutions);
}

// Controls, line separators and bidirectional controls as visible escapes.
// The host's texts come escaped already; the browser's own error messages,
// or a host of another version, need not.
function plain(value) {
  return String(value).replace(
    /[\u0000-\u001f\u007f-\u009f\u2028\u2029\u202a-\u202e\u2066-\u2069]/g,
    (character) => "\\u" + character.charCodeAt(0).toString(16).padStart(4, "0"),
  );
}

// Asks the host to send the link; resolves to {sent, text} and never rejects.
async function sendLink(url) {
  let answer;
  try {
    answer = await api.runtime.sendNativeMessage(HOST_NAME, { url });
  } catch (error) {
    return { sent: false, text: text("hostUnavailable", [plain(error?.message ?? error)]) };
  }
  if (typeof answer?.reply === "string") {
    return { sent: true, text: plain(answer.reply) };
  }
  if (typeof answer?.error === "string") {
    return { sent: false, text: plain(answer.error) };
  }
  return { sent: false, text: text("answerUnreadable") };
}

// Shows the outcome; resolves to what was shown. A notification is plain
// text in both browsers: nothing in it is read as markup.
async function notify(result) {
  const shown = {
    type: "basic",
    iconUrl: api.runtime.getURL(NOTIFICATION_ICON),
    title: text(result.sent ? "sentTitle" : "notSentTitle"),
    message: result.text,
  };
  await api.notifications.create(shown);
  return shown;
}

async function sendAndNotify(url) {
  // Some pages' addresses are kept from extensions even on a click: say so
  // rather than send nothing in silence.
  const result = url ? await sendLink(url) : { sent: false, text: text("noPageAddress") };
  return notify(result);
}

function onMenuClicked(info) {
  if (info.menuItemId === MENU_ID) {
    return sendAndNotify(info.linkUrl);
  }
  return undefined;
}

// The toolbar button: the click lends the extension the tab's address
// ("activeTab"), so no permission to read every tab is asked for.
function onActionClicked(tab) {
  return sendAndNotify(tab?.url);
}

async function createMenu() {
  // Both on install and on start: Firefox's event pages do not always keep
  // a menu across restarts, and making it twice would fail on its id.
  await api.contextMenus.removeAll();
  api.contextMenus.create({ id: MENU_ID, title: text("menuSendLink"), contexts: ["link"] });
}

// At the top level, so that the browser finds them each time it wakes the
// background script for an event.
api.runtime.onInstalled.addListener(createMenu);
api.runtime.onStartup.addListener(createMenu);
api.contextMenus.onClicked.addListener(onMenuClicked);
api.action.onClicked.addListener(onActionClicked);
