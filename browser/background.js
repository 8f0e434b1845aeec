"use strict";
// Hands links to the download service through Remote Varnello Client's
// native messaging host. The host reads the service's address and password
// from the settings the program keeps, so the browser never holds either; all
// this side sends is the link and the browser's language, and all it gets back
// is the reply or why not, in that language where the program speaks it.

// The host's name: the program's application id plus ".send".
const HOST_NAME = "org.example.remotevarnelloclient.send";
const MENU_ID = "send-link";
const NOTIFICATION_ICON = "icons/icon-128.png";

// Firefox names the promise-based API `browser`; Chromium's `chrome` returns
// promises too under Manifest V3.
const api = globalThis.browser ?? globalThis.chrome;

// Only Firefox tells which browser it is; its menus take an access key.
const IS_FIREFOX = typeof api.runtime.getBrowserInfo === "function";

// How the toolbar button shows the last send: a mark on its badge and a
// colour, the same in every language. "maybeReceived": the link went out and
// then the exchange failed, so the service may have it and sending it again
// may queue it twice.
const BADGES = {
  busy: { text: "\u2026", color: "#5f6368" },
  sent: { text: "\u2713", color: "#137333" },
  notSent: { text: "!", color: "#c5221f" },
  maybeReceived: { text: "?", color: "#b06000" },
};
const OUTCOME_TITLES = { sent: "sentTitle", notSent: "notSentTitle", maybeReceived: "maybeReceivedTitle" };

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

// Asks the host to send the link; resolves to {outcome, text} and never rejects.
async function sendLink(url) {
  let answer;
  try {
    answer = await api.runtime.sendNativeMessage(HOST_NAME, { url, lang: api.i18n.getUILanguage() });
  } catch (error) {
    return { outcome: "notSent", text: text("hostUnavailable", [plain(error?.message ?? error)]) };
  }
  if (typeof answer?.reply === "string") {
    return { outcome: "sent", text: plain(answer.reply) };
  }
  if (typeof answer?.error === "string") {
    return { outcome: answer.maybeReceived === true ? "maybeReceived" : "notSent", text: plain(answer.error) };
  }
  return { outcome: "notSent", text: text("answerUnreadable") };
}

// Sends still waiting for the host: the busy mark stays until the last ends.
let waiting = 0;

// The badge and tooltip of the toolbar button, for every tab: they work where
// notifications do not (a desktop without a notification service). Never
// rejects: a button that cannot show the state is no reason not to send.
async function showOnButton(badge, title) {
  try {
    await Promise.all([
      api.action.setBadgeText({ text: badge.text }),
      api.action.setBadgeBackgroundColor({ color: badge.color }),
      api.action.setBadgeTextColor?.({ color: "#ffffff" }),
      api.action.setTitle({ title }),
    ]);
  } catch {
    // The notification still tells.
  }
}

async function showBusy(url) {
  await showOnButton(BADGES.busy, text("sendingTitle") + "\n" + plain(url));
}

// Shows the outcome on the button and as a notification; resolves to the
// notification's fields. A notification is plain text in both browsers:
// nothing in it is read as markup.
async function showOutcome(result) {
  const title = text(OUTCOME_TITLES[result.outcome]);
  if (waiting === 0) {
    await showOnButton(BADGES[result.outcome], title + "\n" + result.text);
  }
  const shown = {
    type: "basic",
    iconUrl: api.runtime.getURL(NOTIFICATION_ICON),
    title,
    message: result.text,
  };
  try {
    await api.notifications.create(shown);
  } catch {
    // The button says it already; a desktop without notifications is no fault.
  }
  return shown;
}

async function sendAndNotify(url) {
  // Some pages' addresses are kept from extensions even on a click: say so
  // rather than send nothing in silence.
  if (!url) {
    return showOutcome({ outcome: "notSent", text: text("noPageAddress") });
  }
  waiting += 1;
  await showBusy(url);
  // Never rejects: every failure comes back as an outcome to show.
  const result = await sendLink(url);
  waiting -= 1;
  return showOutcome(result);
}

// What the menu was opened on: a link first (an image inside a link sends the
// link), then an image's, a video's or an audio's source, then selected text,
// which the host sends only if it is an http, https, ftp or magnet URL.
function pointedAt(info) {
  return info.linkUrl || info.srcUrl || (info.selectionText ?? "").trim();
}

function onMenuClicked(info) {
  if (info.menuItemId === MENU_ID) {
    return sendAndNotify(pointedAt(info));
  }
  return undefined;
}

// The toolbar button, or its keyboard shortcut: either lends the extension
// the tab's address ("activeTab"), so no permission to read every tab is
// asked for.
function onActionClicked(tab) {
  return sendAndNotify(tab?.url);
}

async function createMenu() {
  // Both on install and on start: Firefox's event pages do not always keep
  // a menu across restarts, and making it twice would fail on its id.
  await api.contextMenus.removeAll();
  api.contextMenus.create({
    id: MENU_ID,
    // Chromium shows an "&" as it is; Firefox takes it for the access key.
    title: text(IS_FIREFOX ? "menuSendLinkAccessKey" : "menuSendLink"),
    contexts: ["link", "image", "video", "audio", "selection"],
  });
}

// At the top level, so that the browser finds them each time it wakes the
// background script for an event.
api.runtime.onInstalled.addListener(createMenu);
api.runtime.onStartup.addListener(createMenu);
api.contextMenus.onClicked.addListener(onMenuClicked);
api.action.onClicked.addListener(onActionClicked);
