package com.tivorad.sdk;

/** An ad service for the tests: it writes down each call, and answers or throws as it has been told to. */
public final class TivoradLumbrix {
  private static String calls = "";
  private static String answer;
  private static boolean throwing;

  public static void ShowAlertAD() { record("ShowAlertAD"); }
  public static void moreApps() { record("moreApps"); }
  public static void interstitialAd() { record("interstitialAd"); }
  public static void bannerAdTop() { record("bannerAdTop"); }
  public static void hideBanner() { record("hideBanner"); }
  public static void showRectangleBanner(int position) { record("showRectangleBanner " + position); }
  public static void rectangleBannerHide() { record("rectangleBannerHide"); }
  public static String isIconLoaded() { return record("isIconLoaded"); }
  public static String bannerHeight() { return record("bannerHeight"); }

  public static void showIconAd(int left, int top, int width, int height) {
    record("showIconAd " + left + " " + top + " " + width + " " + height);
  }

  private static String record(String call) {
    calls += calls.isEmpty() ? call : ", " + call;
    if (throwing) throw new IllegalStateException(call);
    return answer;
  }

  // The tests' own handles.

  static void behave(String newAnswer, boolean newThrowing) {
    answer = newAnswer;
    throwing = newThrowing;
  }

  static String takeCalls() {
    String taken = calls;
    calls = "";
    return taken;
  }
}
