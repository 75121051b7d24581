// Opens the page written for examples/points.txt (filter bar, collapsible entries that
// start open) from a file in headless Chromium, and checks what a user sees when he
// presses the buttons of the filter bar; then the filtered page of escapes.txt, whose
// names, title and filter words hold "<", ">", "&", "'", '"' and "\": each shows as
// typed, and each word's button shows its points.
// Usage: node page_test.mjs PAGE.htm SCREENSHOT.png ESCAPES.htm CHROMIUM
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, screenshotPath, escapesPath, chromiumPath] = process.argv.slice(2);
if (!pagePath || !screenshotPath || !escapesPath || !chromiumPath) {
  console.error('usage: node page_test.mjs PAGE.htm SCREENSHOT.png ESCAPES.htm CHROMIUM');
  process.exit(2);
}

// The entries of examples/points.txt by the name shown in bold, in page order, the
// section headings and the filter words in order of first appearance.
const entries = ['Чегет', 'Юца', 'Ridge north', 'Niesen', 'Посадочная площадка Кирн'];
const headings = ['Кавказ Приэльбрусье', 'Alps'];
const words = ['Ю', 'ЮЗ', 'З', 'СЗ', 'N', 'NW', 'S', 'SW'];

let passed = 0;
let failed = 0;
function check(condition, what) {
  if (condition) {
    passed++;
  } else {
    failed++;
    console.log(`FAILED: ${what}`);
  }
}
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vexil-chromium-'));
const context = await chromium.launchPersistentContext(userDataDir, {
  executablePath: chromiumPath,
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  viewport: { width: 900, height: 1200 },
});
try {
  const page = context.pages()[0] ?? await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(pathToFileURL(path.resolve(pagePath)).href);

  const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
  const name = (n) => page.locator('b', { hasText: exactly(n) }).first();
  const button = (text) => page.locator('#myBtnContainer button', { hasText: exactly(text) });
  const shownNames = async () => {
    const shown = [];
    for (const n of entries) if (await name(n).isVisible()) shown.push(n);
    return shown;
  };
  // An entry shows more than its name while its details element is open.
  const expanded = (n) => name(n).evaluate((b) => {
    const details = b.closest('details');
    return details.getBoundingClientRect().height >
           details.querySelector('summary').getBoundingClientRect().height + 1;
  });
  const activeButtons = async () =>
    page.locator('#myBtnContainer button.active').allTextContents();
  const headingsShown = async (state) => {
    for (const h of headings)
      check(await page.locator('font', { hasText: exactly(h) }).first().isVisible(),
            `heading "${h}" is shown ${state}`);
  };
  const press = async (text) => {
    await button(text).click();
  };

  // At load: every entry, open; "Все" is the pressed button.
  check(same(await shownNames(), entries), 'every entry is shown at load');
  check(same(await activeButtons(), ['Все']), '"Все" carries "active" at load');
  const barButtons = await page.locator('#myBtnContainer button').allTextContents();
  check(same(barButtons, ['Все', 'Вид', '+', ...words]),
        `the filter bar holds Все, Вид, + and the words in order (got ${barButtons.join(' ')})`);
  for (const n of entries) check(await expanded(n), `"${n}" starts open`);
  await headingsShown('at load');

  // One word: only its points.
  await press('З');
  check(same(await shownNames(), ['Юца']), '"З" shows only Юца');
  check(same(await activeButtons(), ['З']), '"З" carries "active"');
  await headingsShown('under "З"');

  // "+" then a second word adds that word's points.
  await press('+');
  await press('N');
  check(same(await shownNames(), ['Юца', 'Ridge north']), '"+" then "N" adds Ridge north');
  check(same(await activeButtons(), ['N']), '"N" carries "active"');
  await headingsShown('under "З" + "N"');
  await page.screenshot({ path: screenshotPath, fullPage: true });

  // A word without "+" replaces the selection; every word shows its own point, and the
  // headings stay.
  const pointOf = { 'Ю': 'Чегет', 'ЮЗ': 'Чегет', 'З': 'Юца', 'СЗ': 'Юца',
                    'N': 'Ridge north', 'NW': 'Ridge north', 'S': 'Niesen', 'SW': 'Niesen' };
  for (const w of words) {
    await press(w);
    check(same(await shownNames(), [pointOf[w]]), `"${w}" alone shows only ${pointOf[w]}`);
    check(same(await activeButtons(), [w]), `"${w}" carries "active"`);
    await headingsShown(`under "${w}"`);
  }

  // "Все" shows every point again.
  await press('Все');
  check(same(await shownNames(), entries), '"Все" shows every entry again');
  check(same(await activeButtons(), ['Все']), '"Все" carries "active" again');

  // "Вид": the first press closes every entry, the second opens them all.
  await press('Вид');
  for (const n of entries) {
    check(await name(n).isVisible(), `"${n}" keeps its name shown when closed`);
    check(!(await expanded(n)), `the first "Вид" closes "${n}"`);
  }
  check(await page.locator('details[open]').count() === 0, 'no entry is open after the first "Вид"');
  check(same(await activeButtons(), ['Вид']), '"Вид" carries "active"');
  await headingsShown('with the entries closed');
  await press('Вид');
  check(await page.locator('details[open]').count() === entries.length,
        'the second "Вид" opens every entry');
  for (const n of entries) check(await expanded(n), `the second "Вид" opens "${n}"`);

  check(errors.length === 0, `no script error (${errors.join('; ')})`);

  // The page of escapes.txt: the title and the names as typed, read from the page's text.
  const escapes = await context.newPage();
  const escapeErrors = [];
  escapes.on('pageerror', (e) => escapeErrors.push(String(e)));
  await escapes.goto(pathToFileURL(path.resolve(escapesPath)).href);
  const title = 'R&D <tests>';
  const names = ['Fish & Chips 1 < 2 > 0', 'Bar "Q" & <b>bold</b>', 'Tom & Jerry', 'Less <s>struck',
                 'Slash', 'Both'];
  check(await escapes.title() === title, `the title is "${title}" (got "${await escapes.title()}")`);
  const heading = await escapes.locator('h3').innerText();
  check(heading === title, `the heading is "${title}" (got "${heading}")`);
  const entryNames = () => escapes.locator('.filterDiv > b').allInnerTexts();
  const shownEntries = () => escapes.locator('.filterDiv > b:visible').allInnerTexts();
  const allNames = await entryNames();
  check(same(allNames, names), `the names show as typed (got ${JSON.stringify(allNames)})`);
  check(await escapes.locator('.filterDiv s, .filterDiv > b > b').count() === 0,
        'no name became markup (nothing struck through, nothing bold inside a name)');
  const escapeWords = ["it's", '"q"', 'R&D', 'a<b', 'a\\b'];
  const escapeBar = await escapes.locator('#myBtnContainer button').allInnerTexts();
  check(same(escapeBar, ['Все', '+', ...escapeWords]),
        `the buttons show the words as typed (got ${JSON.stringify(escapeBar)})`);
  const pointsOf = { "it's": ['Fish & Chips 1 < 2 > 0', 'Both'], '"q"': ['Bar "Q" & <b>bold</b>'],
                     'R&D': ['Tom & Jerry', 'Both'], 'a<b': ['Less <s>struck'], 'a\\b': ['Slash'] };
  for (const w of escapeWords) {
    await escapes.locator('#myBtnContainer button', { hasText: exactly(w) }).click();
    const shown = await shownEntries();
    check(same(shown, pointsOf[w]), `"${w}" shows ${JSON.stringify(pointsOf[w])} (got ${JSON.stringify(shown)})`);
  }
  check(escapeErrors.length === 0, `no script error on the escapes page (${escapeErrors.join('; ')})`);
} finally {
  await context.close();
  fs.rmSync(userDataDir, { recursive: true, force: true });
}

console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
