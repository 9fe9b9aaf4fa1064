// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the browser build as a pupil would, in headless Chromium, at two window sizes:
//
//     node tests/web/play.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
//
// PAGE_FOLDER is what scripts/web.sh --test gathers (the page built with the test hook, which
// publishes the board in window.tervalisProbe: the canvas shows the test nothing else). It is
// served on 127.0.0.1; the browser is Debian's chromium (CHROMIUM names another). Every check
// prints one line; the first failure stops the run with a non-zero exit.

import { createServer } from "node:http";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const [folder, shotsArgument] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node tests/web/play.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]");
  process.exit(2);
}
const root = resolve(folder);
const shots = resolve(shotsArgument ?? join(root, "..", "screens"));
mkdirSync(shots, { recursive: true });

// --- the server: the page's files, with the types a browser needs for them -------------------

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".pdf": "application/pdf",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const file = normalize(join(root, path === "/" ? "index.html" : path));
  if (!file.startsWith(root) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
    response.writeHead(404).end();
    return;
  }
  const body = readFileSync(file);
  response.writeHead(200, {
    "Content-Type": types[extname(file)] ?? "application/octet-stream",
    "Content-Length": body.length,
  });
  response.end(body);
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const site = `http://127.0.0.1:${server.address().port}/`;

// --- checks -----------------------------------------------------------------------------------

let failures = 0;
function ok(what) {
  console.log(`ok      ${what}`);
}
class Failure extends Error {}
function check(condition, what, detail = "") {
  if (!condition)
    throw new Failure(`${what}${detail ? `: ${detail}` : ""}`);
  ok(what);
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
async function until(what, probe, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Failure(`${what}: not within ${timeout / 1000} s`);
    await sleep(100);
  }
}

// --- the board as the probe tells it ----------------------------------------------------------

const plain = (text) => text.replaceAll("&", "");
async function probe(page) {
  return page.evaluate(() => (window.tervalisProbe ? JSON.parse(window.tervalisProbe) : null));
}
function windowNamed(state, name) {
  return state?.windows.find((w) => w.name === name);
}
function control(state, windowName, test) {
  return windowNamed(state, windowName)?.controls.find(test);
}
const named = (name) => (c) => c.name === name;

// The page's pixels for a place in the game's: the screen element's corner, the probe's ratio.
async function toPage(page, state, place) {
  const { left, top, dpr } = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { left: r.left, top: r.top, dpr: window.devicePixelRatio };
  });
  const k = state.ratio / dpr;
  return { x: left + place.x * k, y: top + place.y * k, w: place.w * k, h: place.h * k };
}
async function clickOn(page, state, place) {
  const box = await toPage(page, state, place);
  await page.mouse.click(box.x + box.w / 2, box.y + box.h / 2);
}

// How many pixels of the area are lime (the found point's colour), read from a screenshot.
async function limePixels(page, state, place) {
  const box = await toPage(page, state, place);
  const png = await page.screenshot({
    clip: { x: box.x, y: box.y, width: box.w, height: box.h },
    encoding: "base64",
  });
  return page.evaluate(async (data) => {
    const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const { data: rgba } = context.getImageData(0, 0, picture.width, picture.height);
    let lime = 0;
    for (let i = 0; i < rgba.length; i += 4)
      if (rgba[i] < 60 && rgba[i + 1] > 200 && rgba[i + 2] < 60)
        ++lime;
    return lime;
  }, png);
}

function counts(state) {
  const text = (name) => control(state, "Form1", named(name))?.text;
  return { tries: text("essai"), errors: text("Nbrerreur"), found: text("Nbrreussi") };
}

// --- the games ---------------------------------------------------------------------------------

async function start(page, windowName = "Form1", name = "re_commencer") {
  const state = await until("the start button", async () => {
    const s = await probe(page);
    return control(s, windowName, named(name))?.enabled ? s : null;
  });
  await clickOn(page, state, control(state, windowName, named(name)));
}

// Chooses a game in the selector with the keyboard (the selector is deaf to the wheel).
async function chooseGame(page, entry) {
  // The quiz has a window of its own, which takes the main window's place.
  const chosen = (s) => control(s, "Form1", named("ComboBox1"))?.text === entry
    || (entry.startsWith("QUIZ") && windowNamed(s, "Form4"));
  let state = await probe(page);
  // The click opens the list; Escape closes it and leaves the selector the focus, where the
  // arrows change the game at once.
  await clickOn(page, state, control(state, "Form1", named("ComboBox1")));
  await sleep(300);
  await page.keyboard.press("Escape");
  await sleep(200);
  for (let step = 0; step < 6; ++step) {
    state = await probe(page);
    if (chosen(state))
      break;
    await page.keyboard.press("ArrowDown");
    await sleep(150);
  }
  return until(`the game « ${entry} » chosen`, async () => {
    const s = await probe(page);
    return chosen(s) ? s : null;
  });
}

// Answers the question asked with a click on its point; checks the lime and the counts.
async function answerRight(page, label) {
  let state = await until("a question asked", async () => {
    const s = await probe(page);
    return s?.asked ? s : null;
  });
  const key = state.asked;
  const asked = state.points[key];
  const question = control(state, "Form1", named("question"))?.text ?? "";
  const shown = control(state, "Form1", named("deptmt_a_voir"))?.text ?? "";
  check(`${question} ${shown}`.includes(asked.name) || /n°/.test(question),
        `${label}: the page asks for ${asked.name}`, `${question} / ${shown}`);
  const before = counts(state);
  await clickOn(page, state, asked);
  state = await until(`${label}: ${asked.name} found`, async () => {
    const s = await probe(page);
    return s?.points[key]?.colour === "#00ff00" ? s : null;
  });
  await sleep(200); // drawn by the next frame
  check((await limePixels(page, state, state.points[key])) > 10,
        `${label}: the point of ${asked.name} is lime on the page`);
  const after = counts(state);
  check(after.found !== before.found, `${label}: the good answers moved`, `${before.found} -> ${after.found}`);
  return state;
}

async function answerWrong(page, label) {
  let state = await probe(page);
  const asked = state.asked;
  const other = Object.entries(state.points).find(
    ([key, point]) => Number(key) !== asked && point.enabled && point.colour === state.points[asked].colour);
  check(other, `${label}: another point still to find`);
  const before = counts(state);
  await clickOn(page, state, other[1]);
  state = await until(`${label}: the miss counted`, async () => {
    const s = await probe(page);
    return counts(s).errors !== before.errors ? s : null;
  });
  check(state.points[other[0]].colour !== "#00ff00" && state.points[asked].colour !== "#00ff00",
        `${label}: a click on ${other[1].name} finds nothing`);
  const line = control(state, "Form1", named("confusion"))?.text ?? "";
  check(line.includes(other[1].name), `${label}: the page says which was clicked`, line);
  return state.points[asked].name;
}

async function quiz(page) {
  let state = await chooseGame(page, "QUIZ : Associer départements et numéros");
  state = await until("the quiz window", async () => {
    const s = await probe(page);
    return windowNamed(s, "Form4") ? s : null;
  });
  ok("the quiz window is shown");
  await start(page, "Form4", "Button5");
  await start(page, "Form4", "Button1");
  state = await until("an entry drawn", async () => {
    const s = await probe(page);
    return s?.expected ? s : null;
  });
  const before = control(state, "Form4", named("Label8"))?.text; // the good answers
  await page.keyboard.type(state.expected, { delay: 50 });
  await page.keyboard.press("Enter");
  state = await until("the typed answer judged", async () => {
    const s = await probe(page);
    return control(s, "Form4", named("Label8"))?.text !== before ? s : null;
  });
  check(true, `the quiz: ${state.expected ?? "the code"} typed with the keyboard is counted right`);
}

// Chromium hands a program's download to its save dialog (showSaveFilePicker), which a headless
// browser cannot show: the page gets one that keeps what is saved, for the test to read.
function keepSavedFiles() {
  window.showSaveFilePicker = async ({ suggestedName } = {}) => ({
    name: suggestedName,
    createWritable: async () => {
      const parts = [];
      return {
        write: async (data) => { parts.push(data?.data ?? data); },
        close: async () => {
          const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
          let text = "";
          for (const byte of bytes)
            text += String.fromCharCode(byte);
          (window.tervalisSaved ??= []).push({ name: suggestedName, data: btoa(text) });
        },
      };
    },
  });
}

// The PDF files the page has saved, written into the folder.
async function downloads(page, directory, count) {
  const saved = await until(`${count} PDF download(s)`, async () => {
    const files = await page.evaluate(() => window.tervalisSaved ?? []);
    return files.length >= count ? files : null;
  });
  for (const file of saved)
    writeFileSync(join(directory, file.name), Buffer.from(file.data, "base64"));
  return saved.map((file) => file.name);
}

async function printBlankMap(page, directory) {
  let state = await probe(page);
  await clickOn(page, state, control(state, "Form1", named("boutonClasse")));
  state = await until("the class's menu", async () => {
    const s = await probe(page);
    return s?.windows.find((w) => w.actions?.some((a) => plain(a.text).startsWith("Imprimer"))) ? s : null;
  });
  const menu = state.windows.find((w) => w.actions?.length);
  const prints = menu.actions.filter((a) => plain(a.text).startsWith("Imprimer"));
  let expected = 0;
  for (const action of prints) {
    if (expected > 0) {
      state = await probe(page);
      await clickOn(page, state, control(state, "Form1", named("boutonClasse")));
      state = await until("the class's menu again", async () => {
        const s = await probe(page);
        return s?.windows.find((w) => w.actions?.length) ? s : null;
      });
    }
    const line = state.windows.find((w) => w.actions?.length).actions.find((a) => a.text === action.text);
    await clickOn(page, state, line);
    ++expected;
    await downloads(page, directory, expected);
    await sleep(500);
  }
  const files = readdirSync(directory).filter((f) => f.endsWith(".pdf"));
  const pages = files
    .map((f) => (readFileSync(join(directory, f), "latin1").match(/\/Type\s*\/Page\b/g) ?? []).length)
    .reduce((a, b) => a + b, 0);
  check(files.some((f) => f.startsWith("Carte muette")), "the blank map is downloaded as a PDF named after it",
        files.join(", "));
  check(pages >= 2, "the downloads hold the blank map and its key", `${pages} page(s) in ${files.join(", ")}`);
}

// --- the pupils' progress, kept in the browser ------------------------------------------------

// Opens the class's menu and gives its lines.
async function classMenu(page, what) {
  const state = await probe(page);
  await clickOn(page, state, control(state, "Form1", named("boutonClasse")));
  return until(what, async () => {
    const s = await probe(page);
    const menu = s?.windows.find((w) => w.actions?.some((a) => a.name === "suiviClasse"));
    return menu ? { state: s, actions: menu.actions } : null;
  });
}

// Opens the pupils' selector until its list shows `entry` (the class is read after the board
// comes up, from the browser's storage), and gives the list's lines.
async function openPlayers(page, entry) {
  return until(`the pupils' list with « ${entry} »`, async () => {
    let state = await probe(page);
    await clickOn(page, state, control(state, "Form1", named("ComboJoueur")));
    await sleep(400);
    state = await probe(page);
    const lines = state?.windows.flatMap((w) => w.controls).map((c) => c.text ?? "")
      .find((text) => text.split("\n").includes("Nouveau joueur..."));
    if (lines?.split("\n").includes(entry))
      return lines.split("\n");
    await page.keyboard.press("Escape");
    await sleep(600);
    return null;
  });
}

// What the browser's storage holds of the class: the pupils' files, read from IndexedDB.
async function storedPupils(page) {
  return page.evaluate(async () => {
    const request = (r) => new Promise((done, fail) => {
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    });
    const names = (await indexedDB.databases()).map((d) => d.name).filter((n) => n.endsWith("/Tervalis"));
    if (!names.length)
      return [];
    const db = await request(indexedDB.open(names[0]));
    try {
      const store = db.transaction("FILE_DATA").objectStore("FILE_DATA");
      const [keys, values] = [await request(store.getAllKeys()), await request(store.getAll())];
      return keys.map((key, i) => ({ key, text: values[i].contents ? new TextDecoder().decode(values[i].contents) : null }))
        .filter((file) => /\/eleve-[^/]*\.json$/.test(file.key));
    } finally {
      db.close();
    }
  });
}

// Chooses the pupil in the open list with the keys; gives the list's lines.
async function choosePupil(page, size, pupil) {
  const lines = await openPlayers(page, pupil);
  await page.keyboard.press("Home");
  for (let line = 0; line < lines.indexOf(pupil); ++line)
    await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await until(`${size}: ${pupil} plays`, async () =>
    control(await probe(page), "Form1", named("ComboJoueur"))?.text === pupil);
  ok(`${size}: ${pupil} chosen in the pupils' list`);
  return lines;
}

// A new pupil plays; the page loaded again, the pupil is there with what was answered.
async function progressKept(page, size, board) {
  let { actions } = await classMenu(page, `${size}: the class's menu`);
  check(!actions.some((a) => a.name === "dossierClasse" || plain(a.text).startsWith("Dossier de la classe")),
        `${size}: « Dossier de la classe... » is not offered in a browser`, actions.map((a) => a.text).join(", "));
  await page.keyboard.press("Escape");
  await sleep(300);

  // "Nouveau joueur...", the open list's last entry, chosen with the keys; the name typed.
  const pupil = "Lucie";
  await openPlayers(page, "Invité");
  await page.keyboard.press("End");
  await page.keyboard.press("Enter");
  let state = await until(`${size}: the new pupil's question`, async () => {
    const s = await probe(page);
    return control(s, "nouveauJoueur", named("nom")) ? s : null;
  });
  await sleep(300);
  await page.keyboard.type(pupil, { delay: 100 });
  state = await until(`${size}: the name typed`, async () => {
    const s = await probe(page);
    return control(s, "nouveauJoueur", named("nom"))?.text === pupil ? s : null;
  }, 5000);
  await clickOn(page, state, control(state, "nouveauJoueur", named("creer")));
  await until(`${size}: ${pupil} plays`, async () => {
    const s = await probe(page);
    return !windowNamed(s, "nouveauJoueur") && control(s, "Form1", named("ComboJoueur"))?.text === pupil;
  });
  ok(`${size}: « Nouveau joueur... » adds ${pupil}, who plays`);

  await start(page);
  await answerRight(page, `${size}, ${pupil}`);
  const missed = await answerWrong(page, `${size}, ${pupil}`);
  const files = await until(`${size}: ${pupil}'s answers in the browser's storage`, async () => {
    const stored = await storedPupils(page);
    const file = stored.find((f) => f.text?.includes(`"${pupil}"`));
    const games = file ? JSON.parse(file.text).jeux ?? {} : {};
    const boxes = Object.values(games).flatMap((items) => Object.values(items).map((r) => r.boite));
    return boxes.includes(0) && boxes.includes(1) ? stored : null;
  });
  ok(`${size}: each answer is written to the browser's storage (${files.map((f) => f.key).join(", ")})`);

  await page.reload({ waitUntil: "load" });
  await board();
  const lines = await choosePupil(page, size, pupil);
  state = await probe(page);
  check(lines[0] === "Invité" && lines[1] === pupil, `${size}: the page loaded again lists ${pupil}`, lines.join(", "));
  check(control(state, "Form1", named("boutonCarnet"))?.enabled, `${size}: ${pupil}'s carnet is offered`);

  ({ state, actions } = await classMenu(page, `${size}: the class's menu again`));
  await clickOn(page, state, actions.find((a) => a.name === "suiviClasse"));
  state = await until(`${size}: the class's summary`, async () => {
    const s = await probe(page);
    return control(s, "SuiviClasse", named("aApprendre")) ? s : null;
  });
  const table = control(state, "SuiviClasse", named("tableauClasse"))?.text ?? "";
  const toLearn = control(state, "SuiviClasse", named("aApprendre"))?.text ?? "";
  check(table.split("\n").some((row) => row.startsWith(`${pupil} |`)), `${size}: the class's summary has ${pupil}`, table);
  check(toLearn.split("\n").some((line) => line.includes(missed) && line.includes("1 élève")),
        `${size}: the department missed before the reload is to learn for 1 pupil`, toLearn);
  await clickOn(page, state, control(state, "SuiviClasse", named("fermerSuivi")));
  await until(`${size}: the summary closed`, async () => !windowNamed(await probe(page), "SuiviClasse"));
}

// --- one size ----------------------------------------------------------------------------------

const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--no-first-run", "--disable-gpu"];
if (process.getuid?.() === 0)
  flags.push("--no-sandbox");
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: flags,
});

async function play(width, height) {
  const size = `${width}x${height}`;
  const directory = mkdtempSync(join(tmpdir(), "tervalis-downloads-"));
  const page = await browser.newPage();
  page.on("console", (message) => {
    if (message.type() === "error")
      console.log(`        (page) ${message.text()}`);
  });
  await page.setViewport({ width, height });
  await page.evaluateOnNewDocument(keepSavedFiles);
  try {
    const opened = Date.now();
    await page.goto(site, { waitUntil: "load" });
    const title = await page.title();
    check(title === "Tervalis", `${size}: the page's title`, title);
    let state = await until(`${size}: a playable board`, async () => {
      const s = await probe(page);
      return control(s, "Form1", named("re_commencer"))?.enabled ? s : null;
    }, 60000);
    console.log(`        ${size}: playable ${((Date.now() - opened) / 1000).toFixed(1)} s after the page opened`);
    await sleep(300);
    await page.screenshot({ path: join(shots, `board-${size}.png`) });
    const main = windowNamed(state, "Form1");
    const placed = await toPage(page, state, main);
    check(Math.abs(placed.x + placed.w / 2 - width / 2) < width * 0.05,
          `${size}: the game stands in the page's middle`, `${placed.x},${placed.y} ${placed.w}x${placed.h}`);
    check(placed.y >= 0 && placed.y + placed.h <= height, `${size}: the whole game is in the page`);

    await start(page);
    await answerRight(page, `${size}, departments`);
    await answerWrong(page, `${size}, departments`);
    await page.screenshot({ path: join(shots, `play-${size}.png`) });

    // A game under way keeps its selector until it is over: each game on a page loaded again.
    const board = async () => until(`${size}: the board loaded again`, async () => {
      const s = await probe(page);
      return control(s, "Form1", named("re_commencer"))?.enabled ? s : null;
    }, 60000);
    await page.reload({ waitUntil: "load" });
    await board();
    // The numbers game comes with its list; the start's release puts it away.
    state = await chooseGame(page, "Associer départements et numéros");
    const listShown = async (shown, what) => until(`${size}: ${what}`, async () => {
      const s = await probe(page);
      return Boolean(windowNamed(s, "Form3")) === shown ? s || true : null;
    });
    state = await listShown(true, "the list beside the numbers game");
    check(/01 : Ain/.test(control(state, "Form3", named("RichEdit1"))?.text ?? ""),
          `${size}: the list of the numbers is shown`);
    await page.screenshot({ path: join(shots, `numbers-${size}.png`) });
    await start(page);
    await listShown(false, "the list put away by the start");
    await answerRight(page, `${size}, numbers`);
    // F2 shows the list and hides it again; the keys still reach the game after it went.
    for (const shown of [true, false, true, false]) {
      await page.keyboard.press("F2");
      await listShown(shown, `F2 ${shown ? "shows" : "hides"} the list`);
    }
    ok(`${size}: F2 shows and hides the list, and the keys stay with the game`);

    await page.reload({ waitUntil: "load" });
    await board();
    await quiz(page);
    await page.screenshot({ path: join(shots, `quiz-${size}.png`) });

    // A series judged keeps its window: the board again, for F1 and the class's menu.
    await page.reload({ waitUntil: "load" });
    await board();
    const help = browser.waitForTarget((t) => t.url().endsWith("/Tervalis.pdf"), { timeout: 15000 });
    await page.keyboard.press("F1");
    const tab = await help;
    check(tab.url() === `${site}Tervalis.pdf`, `${size}: F1 opens the help in a tab of its own`, tab.url());
    await (await tab.page())?.close();
    await page.bringToFront();

    await printBlankMap(page, directory);

    if (width === 1366)
      await progressKept(page, size, board);

    if (width === 1920) {
      // Another size: the page loads again at it, as the desktop game restarts, with the game
      // and the departments chosen.
      state = await chooseGame(page, "Localiser les préfectures");
      await clickOn(page, state, control(state, "Form1", named("ComboRegion")));
      await sleep(300);
      await page.keyboard.press("Escape");
      await sleep(200);
      for (let step = 0; step < 3; ++step) {
        await page.keyboard.press("ArrowDown");
        await sleep(150);
      }
      state = await probe(page);
      const chosen = { game: control(state, "Form1", named("ComboBox1"))?.text,
                       set: control(state, "Form1", named("ComboRegion"))?.text };
      check(chosen.set && chosen.set !== "Toute la France", `${size}: a set chosen before the size`, chosen.set);
      await clickOn(page, state, control(state, "Form1", named("boutonClasse")));
      state = await until(`${size}: the class's menu for the sizes`, async () => {
        const s = await probe(page);
        return s?.windows.find((w) => w.actions?.some((a) => a.name === "tailleNormale")) ? s : null;
      });
      const normal = state.windows.find((w) => w.actions?.length).actions.find((a) => a.name === "tailleNormale");
      check(normal.enabled, `${size}: « Taille normale » is offered`);
      await clickOn(page, state, normal);
      state = await until(`${size}: the restart asked`, async () => {
        const s = await probe(page);
        return control(s, "sizeChange", named("relancer")) ? s : null;
      });
      const reloaded = page.waitForNavigation({ waitUntil: "load" });
      await clickOn(page, state, control(state, "sizeChange", named("relancer")));
      await reloaded;
      const address = new URL(page.url()).searchParams;
      check(address.get("taille") === "normale" && address.get("jeu") === "2",
            `${size}: the page loads again at the normal size`, page.url());
      state = await until(`${size}: the board again`, async () => {
        const s = await probe(page);
        return control(s, "Form1", named("re_commencer"))?.enabled ? s : null;
      }, 60000);
      check(state.ratio === 1, `${size}: the game at the normal size`, `ratio ${state.ratio}`);
      const kept = { game: control(state, "Form1", named("ComboBox1"))?.text,
                     set: control(state, "Form1", named("ComboRegion"))?.text };
      check(kept.game === chosen.game && kept.set === chosen.set,
            `${size}: the game and the set are kept (${kept.game}, ${kept.set})`, JSON.stringify(kept));
      await page.screenshot({ path: join(shots, `normal-${size}.png`) });
    }

    state = await probe(page);
    await clickOn(page, state, control(state, "Form1", named("BitBtn1")));
    await until(`${size}: the page says the game is closed`, async () =>
      page.evaluate(() => document.getElementById("text").textContent === "Tervalis est fermé."
                          && !document.getElementById("again").hidden));
    ok(`${size}: « Fermer » leaves the line and the button to play again`);
    await page.screenshot({ path: join(shots, `closed-${size}.png`) });
  } catch (error) {
    ++failures;
    console.log(`FAILED  ${error instanceof Failure ? error.message : error.stack}`);
    await page.screenshot({ path: join(shots, `failed-${size}.png`) }).catch(() => {});
    const state = await probe(page).catch(() => null);
    if (state) {
      console.log(`        probe: ${JSON.stringify(state.windows.map((w) => ({ name: w.name, title: w.title, controls: w.controls.map((c) => `${c.name}=${c.text}`) })))}`);
      const focused = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 200)).catch(() => "?");
      console.log(`        active window: ${state.active || "none"}; the page's focus: ${focused}`);
    }
  } finally {
    await page.close();
    rmSync(directory, { recursive: true, force: true });
  }
}

// A browser without WebAssembly: the page says so, in French.
async function withoutWebAssembly() {
  const page = await browser.newPage();
  try {
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(site, { waitUntil: "load" });
    const line = await until("the page without WebAssembly", async () => {
      const text = await page.evaluate(() => document.getElementById("text").textContent);
      return text.includes("WebAssembly") ? text : null;
    });
    check(line.startsWith("Ce navigateur ne sait pas exécuter WebAssembly"),
          "without WebAssembly the page says so", line);
  } catch (error) {
    ++failures;
    console.log(`FAILED  ${error instanceof Failure ? error.message : error.stack}`);
  } finally {
    await page.close();
  }
}

try {
  await withoutWebAssembly();
  await play(1366, 768);
  await play(1920, 1080);
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `${failures} size(s) failed` : "every check passed");
process.exit(failures ? 1 : 0);
