// What a tab is through a driver that hands out a page object, as Playwright and Puppeteer both do: the same
// calls for the console, errors, requests, scripts and reloads.

export class PageTab {
  errors = [];
  requests = [];
  /** The driver's own page. */
  page;

  constructor(page, timeout) {
    this.page = page;
    page.setDefaultTimeout(timeout);
    page.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('request', (request) => this.requests.push(request.url()));
  }

  evaluate(call, argument) {
    return this.page.evaluate(call, argument);
  }

  reload() {
    return this.page.reload();
  }

  picture(file) {
    return this.page.screenshot({ path: file });
  }

  close() {
    return this.page.close({ runBeforeUnload: true });
  }
}
